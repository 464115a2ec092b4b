// ff1 transform: an effect over many glyphs of a font (embolden, outline, shadow, soften into grey,
// one bit, tabular digits), made by the same operation as Glyph > Effects... in the editor.

#include "edit/GlyphEffects.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/kit/TargetGlyphs.h"
#include "platform/FileStream.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/Options.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>

namespace {

// What transform was asked to do.
struct TTransformRequest {
    // In order, the font to read and the file to write; CheckTransformRequest insists on exactly
    // two before TransformCommand indexes them.
    std::vector<std::string> Files;
    // Filled in piece by piece while the arguments are read; its Kind can be relied on only once
    // Effects is known to hold a single name.
    TEffect Effect;
    // The effects named, which must be one.
    std::vector<std::string> Effects;
    // Every slot by default, which SlotsText has to match: ReadSlots replaces the two together.
    std::bitset<GlyphSlots> Slots = std::bitset<GlyphSlots>().set();
    // The same choice in words, for the message that nothing in the slots was there to change.
    std::string SlotsText = "0-127";
    // The options given, each checked against the effect.
    std::vector<std::string> Options;
    bool Force = false;
};

// Read twice: to register each name as a flag, then to see which were given. A new effect needs a
// row here, its options in EffectOptions, and its name in the complaint of CheckTransformRequest
// and in the help.
const std::vector<std::pair<std::string, TEffectKind>> EffectFlags = {
    {"--embolden", TEffectKind::Embolden}, {"--outline", TEffectKind::Outline},
    {"--shadow", TEffectKind::Shadow},     {"--soften", TEffectKind::Soften},
    {"--one-bit", TEffectKind::OneBit},    {"--tabular-digits", TEffectKind::TabularDigits},
};

// Each option, with the effects that take it and how the help names them.
struct TEffectOption {
    // Must be spelled exactly as ReadTransformRequest records it, since the check compares the two
    // strings.
    std::string Name;
    std::vector<TEffectKind> Effects;
    // Ends the complaint, as in "--ink is for --one-bit".
    std::string For;
};

// An option without a row here goes unchecked. That is right for --slots and --force, which suit
// every effect.
const std::vector<TEffectOption> EffectOptions = {
    {"--keep-widths", {TEffectKind::Embolden}, "--embolden"},
    {"--level",
     {TEffectKind::Outline, TEffectKind::Shadow, TEffectKind::Soften},
     "--outline, --shadow and --soften"},
    {"--neighbours", {TEffectKind::Outline}, "--outline"},
    {"--hollow", {TEffectKind::Outline}, "--outline"},
    {"--ink", {TEffectKind::OneBit}, "--one-bit"},
};

// The code of a level named as --ink names them; empty is no level to fill with.
std::uint8_t LevelNamed(const std::string& Name) {
    // The search skips the first entry, the empty level, but the result is counted from the start
    // of the table, so the first name searched gives 1, not 0.
    const auto Found = std::find(LevelNames.begin() + 1, LevelNames.end(), Name);
    // Tested before the subtraction, which for an unknown name would give the size of the table as
    // if it were a code.
    if (Found == LevelNames.end())
        throw EUsage("--level takes grey, silver or white");
    return static_cast<std::uint8_t>(Found - LevelNames.begin());
}

// "DX,DY", each 0 to LongestShadow.
void ReadShadow(const std::string& Value, TEffect& Effect) {
    const std::string Complaint = "--shadow takes DX,DY, each a whole number from 0 to " +
                                  std::to_string(LongestShadow) + ", such as 1,1";
    const auto Comma = Value.find(',');
    // Without this test the npos would wrap to 0 in Comma + 1 and a lone number would be read as
    // both offsets.
    if (Comma == std::string::npos)
        throw EUsage(Complaint);
    // "2,0" gives DeltaX 2 and DeltaY 0. The split is at the first comma, so a further comma stays
    // in the second part for WholeNumber to judge.
    Effect.DeltaX = WholeNumber(Value.substr(0, Comma), 0, LongestShadow, Complaint);
    Effect.DeltaY = WholeNumber(Value.substr(Comma + 1), 0, LongestShadow, Complaint);
}

// "FIRST-LAST" or one slot, 0 to 127.
void ReadSlots(const std::string& Value, TTransformRequest& Request) {
    const std::string Complaint = "--slots takes a slot, or two joined by a dash, from 0 to " +
                                  std::to_string(GlyphSlots - 1) + ", such as 33-127";
    const auto Dash = Value.find('-');
    // With no dash, Dash is npos and substr gives the whole text, so a lone slot takes the same
    // path as the start of a range.
    const int First = WholeNumber(Value.substr(0, Dash), 0, GlyphSlots - 1, Complaint);
    // First is the lower limit here, which puts a reversed range such as 40-33 outside what
    // WholeNumber is asked to accept.
    const int Last = Dash == std::string::npos
                         ? First
                         : WholeNumber(Value.substr(Dash + 1), First, GlyphSlots - 1, Complaint);
    // The request starts with every slot set, so the set is cleared before the range is marked;
    // each call replaces the earlier choice and does not add to it.
    Request.Slots.reset();
    for (int Slot = First; Slot <= Last; ++Slot)
        Request.Slots[Slot] = true;
    // Written from the numbers, not copied from Value, so 33-33 is reported as 33.
    Request.SlotsText = std::to_string(First) + (First == Last ? "" : "-" + std::to_string(Last));
}

// --shadow takes its offsets only when they follow it: a bare --shadow falls 1,1.
TArguments WithoutShadowOffsets(const TArguments& Arguments, TTransformRequest& Request) {
    // Receives everything but the offsets: from "A B --shadow 2,1" it keeps A, B and --shadow,
    // while 2,1 goes into the effect.
    TArguments Rest;
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
        Rest.push_back(Arguments[Index]);
        // The first character alone decides whether the next argument is offsets. The cast is
        // needed because isdigit is undefined for a negative char, and an empty argument gives a
        // null character, which is no digit.
        const bool Offsets = Index + 1 < Arguments.size() &&
                             std::isdigit(static_cast<unsigned char>(Arguments[Index + 1][0]));
        // The increment steps over the offsets so that the loop does not copy them into Rest.
        if (Arguments[Index] == "--shadow" && Offsets)
            ReadShadow(Arguments[++Index], Request.Effect);
    }
    return Rest;
}

// Gathers the arguments and judges each value by itself; whether they fit together is left to
// CheckTransformRequest.
TTransformRequest ReadTransformRequest(const TArguments& Arguments) {
    TTransformRequest Request;
    // Has to come before ReadOptions, where --shadow is a flag without a value and its offsets
    // would be left over as a separate argument.
    const TArguments Rest = WithoutShadowOffsets(Arguments, Request);
    // Records that an option was given, for the check against the effect. The reader of --slots
    // does not call it, since every effect takes slots.
    const auto Given = [&](const std::string& Option) { Request.Options.push_back(Option); };
    const TOptionReaders Readers = {
        {"--level",
         [&](const std::string& Value) {
             Request.Effect.Level = LevelNamed(Value);
             Given("--level");
         }},
        {"--neighbours",
         [&](const std::string& Value) {
             // 0 marks any other text. The comparison is of strings, so "08" is refused too.
             Request.Effect.Neighbours = Value == "4" ? 4 : Value == "8" ? 8 : 0;
             if (Request.Effect.Neighbours == 0)
                 throw EUsage("--neighbours takes 8 or 4");
             Given("--neighbours");
         }},
        {"--ink",
         [&](const std::string& Value) {
             const auto Ink = InkLevelsNamed(Value);
             if (!Ink)
                 throw EUsage("--ink takes levels joined by commas: grey, silver, white");
             Request.Effect.Ink = *Ink;
             Given("--ink");
         }},
        {"--slots", [&](const std::string& Value) { ReadSlots(Value, Request); }},
    };
    // A map because FlagOptions keeps pointers to its values, and adding to a map leaves the
    // existing elements where they are. Looking a name up creates it as false.
    std::map<std::string, bool> Flags;
    TFlagOptions FlagOptions = {{"--force", &Request.Force}};
    for (const auto& [Name, Kind] : EffectFlags)
        FlagOptions[Name] = &Flags[Name];
    // These modify an effect and are not effects themselves, so they stay out of EffectFlags and
    // do not count towards the one effect allowed.
    for (const char* Name : {"--keep-widths", "--hollow"})
        FlagOptions[Name] = &Flags[Name];
    ReadOptions(
        Rest, "transform", Readers,
        [&](const std::string& Argument) { Request.Files.push_back(Argument); }, FlagOptions);
    // Collects every effect named instead of stopping at the first. With --outline and --shadow,
    // Effects holds both and Kind is left at Shadow, the later row, until the check refuses the
    // pair.
    for (const auto& [Name, Kind] : EffectFlags)
        if (Flags[Name]) {
            Request.Effects.push_back(Name);
            Request.Effect.Kind = Kind;
        }
    Request.Effect.KeepWidths = Flags["--keep-widths"];
    Request.Effect.Hollow = Flags["--hollow"];
    // Recorded only when set; otherwise a flag left at false would be refused as an option the
    // effect does not take.
    for (const char* Name : {"--keep-widths", "--hollow"})
        if (Flags[Name])
            Given(Name);
    return Request;
}

// The order matters: the options are compared with Kind, which means something only after the
// count of effects has been found to be one.
void CheckTransformRequest(const TTransformRequest& Request) {
    if (Request.Files.size() != 2)
        throw EUsage("transform takes a font and an output font");
    if (Request.Effects.size() != 1)
        throw EUsage("transform takes one effect: --embolden, --outline, --shadow, --soften, "
                     "--one-bit or --tabular-digits");
    for (const TEffectOption& Option : EffectOptions) {
        const bool Takes = std::find(Option.Effects.begin(), Option.Effects.end(),
                                     Request.Effect.Kind) != Option.Effects.end();
        // For --soften --hollow, the row of --hollow lists Outline alone, so Takes is false, the
        // name is among the options given, and the complaint reads "--hollow is for --outline".
        if (!Takes && std::find(Request.Options.begin(), Request.Options.end(), Option.Name) !=
                          Request.Options.end())
            throw EUsage(Option.Name + " is for " + Option.For);
    }
}

} // namespace

std::string TransformSummary() {
    return "apply an effect to many glyphs at once (embolden, outline, shadow and more)";
}

// The limits are written out in this text, while the complaints above build theirs from GlyphSlots
// and LongestShadow, so a change to either constant has to be made here by hand.
std::string TransformHelp() {
    return "usage: ff1 transform [--force] FONT OUT.ff1 --embolden [--keep-widths]\n"
           "                     [--slots FIRST-LAST]\n"
           "       ff1 transform [--force] FONT OUT.ff1 --outline [--level L] [--neighbours 8|4]\n"
           "                     [--hollow] [--slots FIRST-LAST]\n"
           "       ff1 transform [--force] FONT OUT.ff1 --shadow [DX,DY] [--level L]\n"
           "                     [--slots FIRST-LAST]\n"
           "       ff1 transform [--force] FONT OUT.ff1 --soften [--level L] [--slots FIRST-LAST]\n"
           "       ff1 transform [--force] FONT OUT.ff1 --one-bit [--ink LEVELS]\n"
           "                     [--slots FIRST-LAST]\n"
           "       ff1 transform [--force] FONT OUT.ff1 --tabular-digits [--slots FIRST-LAST]\n\n"
           "Applies one effect to the glyphs of the FF_1 font FONT in slots FIRST to LAST (0 to\n"
           "127; all of them by default, one slot alone as FIRST) and saves the result as a\n"
           "complete FF_1 font, as the editor's Glyph > Effects... does. Every rule reads each\n"
           "glyph as it was before the effect, so no cell sees another cell's new level. Ink is\n"
           "any level but empty; by brightness the levels go empty, grey, silver, white. L names\n"
           "one level: grey (the default), silver or white.\n\n"
           "--embolden: each cell takes the brighter of its own level and its left neighbour's,\n"
           "and every glyph grows by one column on the right, its advance with it, so letters\n"
           "keep their spacing. With --keep-widths each glyph keeps its width and what passes its\n"
           "right edge is dropped. For a glyph of empty and white alone this is FreeType's\n"
           "FT_Bitmap_Embolden with a strength of one pixel across and none down.\n\n"
           "--outline: every empty cell that touches ink through its 8 neighbours (the corners\n"
           "too), or with --neighbours 4 through the cells above, below and beside it, takes\n"
           "level L. The ink is kept, or emptied with --hollow. Every glyph grows by a column on\n"
           "each side, and the font by a row at the top and one at the bottom.\n\n"
           "--shadow DX,DY: every empty cell whose cell DX columns left and DY rows up is ink\n"
           "takes level L (DX and DY from 0 to 8; 1,1 by default). The glyphs grow by DX columns\n"
           "on the right, and the font by DY rows at the bottom.\n\n"
           "--soften: an empty cell whose two neighbours of one corner (above and right, right\n"
           "and below, below and left, left and above) are both ink takes level L; ink never\n"
           "changes. It gives a one-bit font the greys that smooth its steps.\n\n"
           "--one-bit: the levels LEVELS names (grey, silver and white joined by commas;\n"
           "silver,white by default, the exports' ink rule) become white and the others empty,\n"
           "so the font is one bit as a one-bit device will show it.\n\n"
           "--tabular-digits: the glyphs of the digits 0 to 9 among the slots all take the\n"
           "widest one's width, each centred, an odd extra column on the right.\n\n"
           "A glyph outside the slots keeps its cells and its width but takes the rows the font\n"
           "gains, empty; empty slots pass unchanged. An effect that would make a glyph wider\n"
           "than 255 columns, or the glyphs taller than 254 rows, is refused whole with the slot\n"
           "and the limit: ff1 exits 2 and OUT.ff1 is untouched. A read-only OUT.ff1 is refused\n"
           "unless --force is given; a file replaced keeps its mode.\n";
}

// Everything that can refuse the arguments or the effect runs before the output file is touched,
// and SaveFont comes last.
int TransformCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    const TTransformRequest Request = ReadTransformRequest(Arguments);
    CheckTransformRequest(Request);
    Ttipofont1 Font;
    LoadFont(Request.Files[0], Font);
    Ttipofont1 Made;
    // Covers the effect alone, so an error from LoadFont passes with its own wording. A refusal is
    // raised again with the name of the source font in front.
    try {
        Made = FontWithEffect(Font, Request.Effect, Request.Slots);
    } catch (const EFontError& Refusal) {
        throw EFontError("Cannot transform \"" + ExpandFileName(Request.Files[0]) + "\". " +
                         Refusal.Message);
    }
    // Asked of the font as loaded, not of the result. Finding nothing to change is a note and not
    // a failure: the output is still saved and the command returns ExitOk.
    if (SlotsActedOn(Font, Request.Effect, Request.Slots).none())
        Err << "ff1: no "
            << (Request.Effect.Kind == TEffectKind::TabularDigits ? "glyphs of the digits 0 to 9"
                                                                  : "glyphs")
            << " in slots " << Request.SlotsText << " to change\n";
    // Must stay ahead of SaveFont, which is not told about --force.
    RefuseReadOnly(Request.Files[1], Request.Force);
    SaveFont(Request.Files[1], Made);
    return ExitOk;
}
