/*
 * Turns a set of picture-cutting options into the text of a Godot import file, reads such a text
 * back, and works out the glyph rectangles those options give for a picture of a known size.
 * Reading goes in layers: the text is split into sections of raw values, then strings and numbers
 * are picked out of the values needed. Range entries stay plain text until the cutting step, where
 * a small state machine parses each one and a running cell counter places its codes. Writer and
 * reader share the importer's name and the key spellings, so a change to one needs the other.
 * Failures come back as clauses for a message.
 */
#include "interchange/kit/GodotImportFile.h"

#include "interchange/kit/QuotedText.h"
#include "platform/CodePages.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

constexpr const char* Importer = "font_data_image";

// Prints upper-case digits without padding, so 65 gives "0x41". The longest result, "0x" and eight
// digits, fits the buffer with room to spare.
std::string Hex(int Code) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "0x%X", static_cast<unsigned>(Code));
    return Text;
}

std::string RectText(const std::array<int, 4>& Margin) {
    return "Rect2i(" + std::to_string(Margin[0]) + ", " + std::to_string(Margin[1]) + ", " +
           std::to_string(Margin[2]) + ", " + std::to_string(Margin[3]) + ")";
}

} // namespace

std::string GodotRange(int First, int Last, int Advance, int OffsetX, int OffsetY) {
    return Hex(First) + "-" + Hex(Last) + " " + std::to_string(Advance) + " " +
           std::to_string(OffsetX) + " " + std::to_string(OffsetY);
}

// The numeric keys and character_ranges must keep the spelling ReadGodotImport looks up, or its
// defaults would silently take their place. With no ranges the array is written empty, which
// ReadGodotImport then refuses.
std::string GodotImportText(const TGodotImport& Import) {
    std::string Ranges;
    for (const std::string& Range : Import.Ranges)
        Ranges += (Ranges.empty() ? "" : ", ") + QuotedText(Range);
    return std::string("[remap]\n\nimporter=\"") + Importer +
           "\"\ntype=\"FontFile\"\n\n[params]\n\ncharacter_ranges=PackedStringArray(" + Ranges +
           ")\nkerning_pairs=PackedStringArray()\ncolumns=" + std::to_string(Import.Columns) +
           "\nrows=" + std::to_string(Import.Rows) +
           "\nimage_margin=" + RectText(Import.ImageMargin) +
           "\ncharacter_margin=" + RectText(Import.CharacterMargin) +
           "\nascent=" + std::to_string(Import.Ascent) +
           "\ndescent=" + std::to_string(Import.Descent) +
           "\nfallbacks=[]\ncompress=true\nscaling_mode=2\n";
}

namespace {

using TSection = std::map<std::string, std::string>;

// Carriage returns count as blanks, so lines ending in CR LF read the same as those ending in LF.
// Text of blanks alone returns early, since substr would throw when given npos as its start.
std::string Trimmed(const std::string& Text) {
    const std::size_t First = Text.find_first_not_of(" \t\r\n");
    if (First == std::string::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(" \t\r\n") - First + 1);
}

// Whether a value that began on an earlier line is still open: a bracket or a quote not closed.
bool Open(const std::string& Value) {
    // One depth serves all three kinds of bracket, without matching kinds. Brackets inside quotes
    // don't count, and a backslash there skips the next character, so an escaped quote doesn't end
    // the string. A surplus of closing brackets takes the depth below 0, which counts as closed.
    int Depth = 0;
    bool Quote = false;
    for (std::size_t At = 0; At < Value.size(); ++At) {
        if (Quote) {
            if (Value[At] == '\\')
                ++At;
            else if (Value[At] == '"')
                Quote = false;
        } else if (Value[At] == '"') {
            Quote = true;
        } else if (Value[At] == '(' || Value[At] == '[' || Value[At] == '{') {
            ++Depth;
        } else if (Value[At] == ')' || Value[At] == ']' || Value[At] == '}') {
            --Depth;
        }
    }
    return Quote || Depth > 0;
}

// Each section's keys and their values, a value as it stands in the file.
std::map<std::string, TSection> SectionsOf(const std::string& Text) {
    std::map<std::string, TSection> Sections;
    std::istringstream Lines(Text);
    std::string Section, Key;
    for (std::string Line; std::getline(Lines, Line);) {
        // A non-empty Key means its value is still open. The line is then appended untrimmed
        // before any other test, so a line within an array that looks like a section or an
        // assignment stays part of the value. The whole value is scanned again after each line;
        // one that never closes takes the rest of the text.
        if (!Key.empty()) {
            std::string& Value = Sections[Section][Key];
            Value += "\n" + Line;
            if (!Open(Value))
                Key.clear();
            continue;
        }
        const std::string Plain = Trimmed(Line);
        if (Plain.starts_with("[") && Plain.ends_with("]")) {
            Section = Plain.substr(1, Plain.size() - 2);
            continue;
        }
        // Only the first equals sign divides key from value, so later ones stay in the value.
        // Lines without one are passed over, as are blank lines and those starting with a
        // semicolon.
        const std::size_t Equals = Plain.find('=');
        if (Plain.empty() || Plain[0] == ';' || Equals == std::string::npos)
            continue;
        const std::string Name = Trimmed(Plain.substr(0, Equals));
        // A key given twice in a section keeps its later value, and a section header met again
        // adds to the same map.
        Sections[Section][Name] = Trimmed(Plain.substr(Equals + 1));
        if (Open(Sections[Section][Name]))
            Key = Name;
    }
    return Sections;
}

// The strings quoted in Value, their escapes read.
std::vector<std::string> QuotedStrings(const std::string& Value) {
    std::vector<std::string> Strings;
    // Whatever stands outside quotes is skipped, so the array's type name, parentheses and commas
    // need no parsing. The inner loop stops on the closing quote, and this loop's step then moves
    // past it.
    for (std::size_t At = 0; At < Value.size(); ++At) {
        if (Value[At] != '"')
            continue;
        std::string Text;
        for (++At; At < Value.size() && Value[At] != '"'; ++At) {
            // A backslash that ends the value has nothing to escape and is kept as a character.
            if (Value[At] != '\\' || At + 1 >= Value.size()) {
                Text += Value[At];
                continue;
            }
            const char Escaped = Value[++At];
            if (Escaped == 'u' && At + 4 < Value.size()) {
                Text += Utf8Of(static_cast<char32_t>(
                    std::strtoul(Value.substr(At + 1, 4).c_str(), nullptr, 16)));
                At += 4;
            } else {
                // Apart from n and t, an escaped character stands for itself, which covers the
                // quote and the backslash.
                Text += Escaped == 'n' ? '\n' : Escaped == 't' ? '\t' : Escaped;
            }
        }
        Strings.push_back(Text);
    }
    return Strings;
}

// The whole numbers in Value, in order, those inside its parentheses where it has them
// ("Rect2i(1, 2, 3, 4)").
std::vector<int> Numbers(const std::string& Value) {
    std::vector<int> Read;
    const std::size_t Open = Value.find('(');
    // Starting after the parenthesis keeps the 2 of "Rect2i" from being read as the first number.
    for (const char* At = Value.data() + (Open == std::string::npos ? 0 : Open + 1);
         At < Value.data() + Value.size();) {
        int Number = 0;
        // from_chars skips no blanks and fails on a comma or a letter; the loop then moves one
        // character on and tries again. A minus directly before the digits belongs to the number.
        const auto [Next, Error] = std::from_chars(At, Value.data() + Value.size(), Number);
        if (Error == std::errc()) {
            Read.push_back(Number);
            At = Next;
        } else {
            ++At;
        }
    }
    return Read;
}

// Falls back to Default both when the key is absent and when its value holds no number; of several
// numbers the first counts.
int NumberOr(const TSection& Params, const std::string& Key, int Default) {
    const auto Found = Params.find(Key);
    if (Found == Params.end())
        return Default;
    const std::vector<int> Read = Numbers(Found->second);
    return Read.empty() ? Default : Read.front();
}

// Sides the value doesn't give stay 0, and numbers past the fourth are dropped, so a short or long
// list can't overrun the array.
std::array<int, 4> RectOr(const TSection& Params, const std::string& Key) {
    const auto Found = Params.find(Key);
    std::array<int, 4> Rect = {};
    if (Found != Params.end()) {
        const std::vector<int> Read = Numbers(Found->second);
        std::copy_n(Read.begin(), std::min<std::size_t>(Read.size(), 4), Rect.begin());
    }
    return Rect;
}

} // namespace

TGodotImportRead ReadGodotImport(const std::string& Text) {
    const std::map<std::string, TSection> Sections = SectionsOf(Text);
    const auto Remap = Sections.find("remap");
    const std::vector<std::string> Named =
        Remap == Sections.end() || !Remap->second.count("importer")
            ? std::vector<std::string>{}
            : QuotedStrings(Remap->second.at("importer"));
    // Also reached when the importer's value stands without quotes, since only quoted strings are
    // collected.
    if (Named.empty())
        return {std::nullopt, "it names no importer"};
    if (Named.front() != Importer)
        return {std::nullopt, "it imports the picture with Godot's " + Named.front() +
                                  " importer, not as an image font (" + Importer + ")"};
    const auto Params = Sections.find("params");
    // Stands in for a missing params section, so that the lookups below find nothing and give
    // their defaults. Options may refer to it, so it has to live as long as Options does.
    const TSection None;
    const TSection& Options = Params == Sections.end() ? None : Params->second;
    TGodotImport Import;
    // Missing counts read as 1. Values of 0 or less pass through here and are refused by
    // CutAsGodot.
    Import.Columns = NumberOr(Options, "columns", 1);
    Import.Rows = NumberOr(Options, "rows", 1);
    Import.ImageMargin = RectOr(Options, "image_margin");
    Import.CharacterMargin = RectOr(Options, "character_margin");
    Import.Ascent = NumberOr(Options, "ascent", 0);
    Import.Descent = NumberOr(Options, "descent", 0);
    if (const auto Ranges = Options.find("character_ranges"); Ranges != Options.end())
        Import.Ranges = QuotedStrings(Ranges->second);
    if (Import.Ranges.empty())
        return {std::nullopt, "it gives no character ranges"};
    return {Import, {}};
}

namespace {

// One entry of the character ranges as the importer reads it: a start (U+hex, 0xhex, a quoted
// character or decimal), then an end after one character, then each of the advance and the two
// offsets after a space; a comma after a start makes a list of single codes. The importer's own
// steps are followed, its quirks and all: after a number, the character that ends it is taken
// (a space or a dash alike), and a space where an end is awaited begins the advance.
struct TRangeEntry {
    // Empty for a plain range. When it holds codes, CutAsGodot takes those alone and ignores Start
    // and End beyond the check that a start was read.
    std::vector<int> List;
    // -1 marks a start or an end not read. An entry without a start is skipped by CutAsGodot; a
    // missing end becomes the start when ParseRange finishes.
    int Start = -1;
    int End = -1;
    int Advance = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

// Where ParseRange stands in an entry. The Begin steps wait for a part to start, while the Hex and
// Decimal steps gather digits until another character ends the number.
enum class TStep {
    StartBegin,
    StartHex,
    StartDecimal,
    EndBegin,
    EndHex,
    EndDecimal,
    AdvanceBegin,
    OffsetXBegin,
    OffsetYBegin,
    Finished
};

// Compares code points directly, because the standard isdigit is undefined for values beyond an
// unsigned char, which a char32_t can hold.
bool IsDigit(char32_t Character) {
    return Character >= '0' && Character <= '9';
}

bool IsHexDigit(char32_t Character) {
    return IsDigit(Character) || (Character >= 'a' && Character <= 'f') ||
           (Character >= 'A' && Character <= 'F');
}

// Numbers past a billion reach past any picture, and are read as a billion.
constexpr long long LargestNumber = 1'000'000'000;

// A number of digits as Godot turns text into one: its digits in turn, a minus before any digit
// turning its sign, every other character passed over.
int GodotInteger(const std::u32string& Text) {
    long long Value = 0;
    int Sign = 1;
    for (const char32_t Character : Text) {
        if (Character == '.')
            break;
        // Capping after each digit keeps the product well within long long and the result within
        // int. Since other characters are passed over, "-3" gives -3 but "12-3" gives 123.
        if (IsDigit(Character))
            Value = std::min<long long>(Value * 10 + (Character - '0'), LargestNumber);
        else if (Character == '-' && Value == 0)
            Sign = -Sign;
    }
    return static_cast<int>(Value) * Sign;
}

// Expects hexadecimal digits only, which ParseRange ensures. Setting bit 0x20 turns capitals into
// small letters, so "7E" is 7 * 16 + 14 = 126. No digits at all give 0.
int GodotHex(const std::u32string& Digits) {
    long long Value = 0;
    for (const char32_t Character : Digits) {
        const int Digit = IsDigit(Character) ? Character - '0' : (Character | 0x20) - 'a' + 10;
        Value = std::min<long long>(Value * 16 + Digit, LargestNumber);
    }
    return static_cast<int>(Value);
}

// Reads one character at a time, with Step saying what it may mean. In "0x41-0x5A -3 0 1", 0x
// starts the hexadecimal start, the dash ends it at 65 and is used up, and the next 0x starts the
// end. The space ends that at 90 and is read once more to begin the advance, -3; the next two
// spaces begin the offsets 0 and 1.
TRangeEntry ParseRange(const std::u32string& Range) {
    TRangeEntry Entry;
    TStep Step = TStep::StartBegin;
    std::u32string Token;
    const std::size_t Length = Range.size();
    for (std::size_t At = 0; At < Length; ++At) {
        const char32_t Character = Range[At];
        const bool AtStart = Step == TStep::StartBegin;
        if (AtStart || Step == TStep::EndBegin) {
            if ((Character == 'U' || Character == 'u') && At + 1 < Length && Range[At + 1] == '+') {
                Token.clear();
                Step = AtStart ? TStep::StartHex : TStep::EndHex;
                ++At;
                continue;
            }
            if (Character == '0' && At + 1 < Length &&
                (Range[At + 1] == 'x' || Range[At + 1] == 'X')) {
                Token.clear();
                Step = AtStart ? TStep::StartHex : TStep::EndHex;
                ++At;
                continue;
            }
            // Takes the one character between two quote marks, which may be of different kinds.
            if ((Character == '\'' || Character == '"') && At + 2 < Length &&
                (Range[At + 2] == '\'' || Range[At + 2] == '"')) {
                Token.clear();
                if (AtStart) {
                    Entry.Start = static_cast<int>(Range[At + 1]);
                    // With a comma next, Step stays at StartBegin so another code may follow, and
                    // the comma itself is passed over there. "'A','B'" thus lists 65 here, and 66
                    // is added at the end of the method.
                    if (At + 3 < Length && Range[At + 3] == ',')
                        Entry.List.push_back(Entry.Start);
                    else
                        Step = TStep::EndBegin;
                } else {
                    Entry.End = static_cast<int>(Range[At + 1]);
                    Step = TStep::AdvanceBegin;
                }
                At += 2;
                continue;
            }
            if (IsDigit(Character)) {
                Token = Character;
                Step = AtStart ? TStep::StartDecimal : TStep::EndDecimal;
                continue;
            }
            // Anything else reads as where the advance and the offsets are awaited.
        }
        switch (Step) {
        case TStep::StartBegin:
        case TStep::EndBegin:
        case TStep::AdvanceBegin:
        case TStep::OffsetXBegin:
        case TStep::OffsetYBegin: {
            // Characters other than a space are passed over while a part is awaited. That is how
            // the dash in "'a'-'z'" is crossed, as a quoted start doesn't use it up.
            if (Character != ' ')
                break;
            // The number runs to the next space or the end of the text. Two spaces in a row
            // enclose nothing, which reads as 0.
            std::size_t Next = Range.find(' ', At + 1);
            if (Next == std::u32string::npos)
                Next = Length;
            const int Value = GodotInteger(Range.substr(At + 1, Next - (At + 1)));
            if (Step == TStep::OffsetXBegin) {
                Entry.OffsetX = Value;
                Step = TStep::OffsetYBegin;
            } else if (Step == TStep::OffsetYBegin) {
                Entry.OffsetY = Value;
                Step = TStep::Finished;
            } else {
                Entry.Advance = Value;
                Step = TStep::OffsetXBegin;
            }
            // Puts At just before the space that ended the number, so that the loop's step lands
            // on it and it begins the next number.
            At = Next - 1;
            break;
        }
        case TStep::StartHex:
        case TStep::EndHex:
        case TStep::StartDecimal:
        case TStep::EndDecimal: {
            const bool Hex = Step == TStep::StartHex || Step == TStep::EndHex;
            if (Hex ? IsHexDigit(Character) : IsDigit(Character)) {
                Token += Character;
                break;
            }
            const int Value = Hex ? GodotHex(Token) : GodotInteger(Token);
            if (Step == TStep::StartHex || Step == TStep::StartDecimal) {
                Entry.Start = Value;
                if (Character == ',') {
                    Entry.List.push_back(Value);
                    Step = TStep::StartBegin;
                } else {
                    // The character that ended the start is gone by now. In "0x41 5" the space is
                    // used up this way and the 5 is read as the end, not as the advance, which is
                    // why GodotRange writes the end even for a single code.
                    Step = TStep::EndBegin;
                }
            } else {
                Entry.End = Value;
                Step = TStep::AdvanceBegin;
                // Unlike after a start, the ending character is read again, since the space after
                // the end must begin the advance. Without this step back the advance would be lost
                // and the offsets would shift by one.
                --At;
            }
            break;
        }
        case TStep::Finished:
            break;
        }
    }
    // A number is stored only when another character ends it, so one that runs to the end of the
    // text, like the end in "0x41-0x5A", is stored here.
    if (Step == TStep::StartHex || Step == TStep::EndHex || Step == TStep::StartDecimal ||
        Step == TStep::EndDecimal) {
        const int Value = Step == TStep::StartHex || Step == TStep::EndHex ? GodotHex(Token)
                                                                           : GodotInteger(Token);
        (Step == TStep::StartHex || Step == TStep::StartDecimal ? Entry.Start : Entry.End) = Value;
    }
    if (Entry.End == -1)
        Entry.End = Entry.Start;
    // The last code of a list has no comma after it and so isn't listed yet: "65,66,70" holds 65
    // and 66 until 70 is added here. The comparison keeps "65," from listing 65 twice.
    if (!Entry.List.empty() && Entry.End != Entry.List.back())
        Entry.List.push_back(Entry.End);
    return Entry;
}

} // namespace

// Columns, rows and margins are checked before the first visit, but each range only when its turn
// comes. A caller can therefore get a reason after Visit has already been called for earlier
// entries.
std::optional<std::string> CutAsGodot(const TGodotImport& Import, int Width, int Height,
                                      const std::function<void(const TGodotGlyph&)>& Visit) {
    // Both counts are divisors below, so 0 has to be refused first.
    if (Import.Columns <= 0 || Import.Rows <= 0)
        return "its columns (" + std::to_string(Import.Columns) + ") and rows (" +
               std::to_string(Import.Rows) + ") must be positive";
    const auto& Image = Import.ImageMargin;
    const auto& Character = Import.CharacterMargin;
    // A margin below 0 would take cells from outside the picture.
    for (const auto* Margin : {&Image, &Character})
        if (std::any_of(Margin->begin(), Margin->end(), [](int Side) { return Side < 0; }))
            return std::string("its ") + (Margin == &Image ? "image" : "character") +
                   " margin is below 0";
    // 0LL makes the subtraction run in long long, so large margins can't overflow int. The
    // division drops the remainder: a width of 131 with margins of 1 and 1 over 16 columns gives
    // cells of 8 pixels and leaves one pixel unused at the right.
    const long long CellWidth = (Width - 0LL - Image[0] - Image[2]) / Import.Columns;
    const long long CellHeight = (Height - 0LL - Image[1] - Image[3]) / Import.Rows;
    if (CellWidth <= 0 || CellHeight <= 0)
        return "its columns, rows and image margin leave no pixel for a cell of the picture";
    const int GlyphWidth = static_cast<int>(CellWidth - Character[0] - Character[2]);
    const int GlyphHeight = static_cast<int>(CellHeight - Character[1] - Character[3]);
    // Tested on the wide values, as a difference far below 0 could turn positive when narrowed to
    // int.
    if (CellWidth - Character[0] - Character[2] <= 0 ||
        CellHeight - Character[1] - Character[3] <= 0)
        return "its character margin is too large for its cells";
    // Remaining is the importer's count of free cells and Place the next cell really taken. They
    // are kept apart because they drift: "0x41-0x43" moves Place on by 3 but lowers Remaining by
    // 2.
    long long Remaining = static_cast<long long>(Import.Columns) * Import.Rows;
    long long Place = 0;
    const auto Take = [&](long long Code, const TRangeEntry& Entry) {
        // Cells run along a row first: with 16 columns, place 17 is column 1 of row 1, both
        // counted from 0.
        const long long Column = Place % Import.Columns, Row = Place / Import.Columns;
        ++Place;
        // Godot offsets each glyph up by half its height, the half made whole toward zero.
        Visit({static_cast<char32_t>(Code),
               static_cast<int>(Image[0] + CellWidth * Column + Character[0]),
               static_cast<int>(Image[1] + CellHeight * Row + Character[1]), GlyphWidth,
               GlyphHeight, GlyphWidth + Entry.Advance, Entry.OffsetX,
               -(GlyphHeight / 2) + Entry.OffsetY});
    };
    for (const std::string& Text : Import.Ranges) {
        const TRangeEntry Entry = ParseRange(Utf32Of(Text));
        if (Entry.Start == -1)
            continue;
        const std::string TooMany = "its range \"" + Text + "\" holds more characters than the " +
                                    std::to_string(Remaining) + " cells left";
        // Listed codes are taken in the order written, and each counts as a full cell, unlike
        // those of a range.
        if (!Entry.List.empty()) {
            if (static_cast<long long>(Entry.List.size()) > Remaining)
                return TooMany;
            for (const int Code : Entry.List)
                Take(Code, Entry);
            Remaining -= static_cast<long long>(Entry.List.size());
            continue;
        }
        const long long Span = std::llabs(static_cast<long long>(Entry.End) - Entry.Start);
        if (Span > Remaining)
            return TooMany;
        // Runs from the lower code to the higher, so a range written backwards takes its cells in
        // the same order as one written forwards.
        for (long long Code = std::min(Entry.Start, Entry.End);
             Code <= std::max(Entry.Start, Entry.End); ++Code)
            Take(Code, Entry);
        // The importer counts a range one cell short, and so the cells left.
        Remaining -= Span;
    }
    return std::nullopt;
}
