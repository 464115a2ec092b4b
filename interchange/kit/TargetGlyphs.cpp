/*
 * Prepares a font for the exporters: it settles the ink rule, baseline and name from the options,
 * then packs the glyphs. TargetGlyphsOf leads the packing, finding each present glyph's ink box
 * and handing it to PackedBoxOf, which gathers the rows in a bit stream. One rule must serve both
 * steps, since it decides the box as well as the stored bits. What a target cannot take is raised
 * as EFontError, which RefusalOfCheck turns into a sentence.
 */
#include "interchange/kit/TargetGlyphs.h"

#include "font/FontError.h"
#include "interchange/kit/CNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

TInkRule InkRuleOf(const TTargetOptions& Options, int Bits) {
    // At 2 bits the default rule applies and Options.Ink is ignored.
    return Bits == 2 ? TInkRule{} : TInkRule{1, Options.Ink};
}

int BaseLineOf(const Ttipofont1& Font, const TTargetOptions& Options) {
    const int Rows = RowsOf(Font);
    // A negative value means that none was given. A font without rows is treated as having one, so
    // that 0 is still accepted for it.
    if (Options.BaseLine >= 0) {
        if (Options.BaseLine >= std::max(Rows, 1))
            throw EFontError("The base line, " + std::to_string(Options.BaseLine) +
                             " rows from the bottom, is not within the glyphs' " +
                             std::to_string(Rows) + " rows: it takes 0 to " +
                             std::to_string(std::max(Rows, 1) - 1) + ".");
        return Options.BaseLine;
    }
    return RowsBelowBaseLine(Font).value_or(0);
}

std::string TargetNameOf(const std::string& FileName, const TTargetOptions& Options) {
    if (!Options.Name.empty()) {
        if (const auto Reason = ReasonNotACName(Options.Name))
            throw EFontError("The font cannot be named so: " + *Reason);
        return Options.Name;
    }
    std::string Name = std::filesystem::path(FileName).stem().string();
    // Works byte by byte, so a character of several bytes becomes as many underscores.
    for (char& Character : Name)
        if (!std::isalnum(static_cast<unsigned char>(Character)) || Character < 0)
            Character = '_';
    // An empty stem becomes "_", and "8x8" becomes "_8x8". This comes before the check below,
    // which then sees the name as it would be used.
    if (Name.empty() || std::isdigit(static_cast<unsigned char>(Name[0])))
        Name = "_" + Name;
    // A file named after a keyword or a name the file uses ("int.c", "null.h") names the font
    // all the same, with a word that keeps it apart.
    return ReasonNotACName(Name) ? Name + "_font" : Name;
}

int ControlGlyphsLeftOut(const Ttipofont1& Font) {
    int Count = 0;
    // Covers every slot before that of code 32, so slot 0, which holds U+007F, is counted too.
    for (int Slot = 0; Slot < SlotOfCode(FirstTargetCode); ++Slot)
        Count += Font.Letters[Slot].Present;
    return Count;
}

const TLetter* GlyphOfCode(const Ttipofont1& Font, int Code) {
    const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
    return Letter.Present ? &Letter : nullptr;
}

std::vector<std::uint8_t> PackedBoxOf(const TLetter& Letter, const TInkBox& Box,
                                      const TInkRule& Rule, TRowStart Rows) {
    TBitStream Stream;
    // Seven spare pixels a row cover the padding of rows on fresh bytes, so the stream need not
    // grow in either layout.
    Stream.Reserve(PackedBytesOf(std::size_t(Box.Width + 7) * Box.Height, Rule.Bits));
    for (int Row = 0; Row < Box.Height; ++Row) {
        Stream.AppendStored(Letter.RowCodes(Box.Top + Row) + Box.Left, Box.Width, Rule);
        if (Rows == TRowStart::FreshByte)
            Stream.ToFreshByte();
    }
    // The move is needed: a member of a local object is not moved from on return by itself, and
    // the bytes would be copied.
    return std::move(Stream.Bytes);
}

std::vector<TTargetGlyph> TargetGlyphsOf(const Ttipofont1& Font, const TInkRule& Rule,
                                         int Spacing) {
    std::vector<TTargetGlyph> Glyphs;
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code)) {
            const TInkBox Box = InkBoxOf(*Letter, Rule);
            // The advance comes from the glyph's full width, not its box, so empty columns beside
            // the ink still count.
            Glyphs.push_back({Code, Box, Letter->Width + Spacing, PackedBoxOf(*Letter, Box, Rule)});
        }
    return Glyphs;
}

std::optional<std::string> RefusalOfCheck(const std::function<void()>& Check) {
    try {
        Check();
    } catch (const EFontError& Refused) {
        return Refused.Message;
    }
    return std::nullopt;
}

void CheckTargetField(int Value, int Least, int Most, const std::string& Field,
                      const std::string& Target) {
    // Both ends are allowed: with 0 to 255, 255 passes and 256 is refused.
    if (Value < Least || Value > Most)
        throw EFontError("The font does not fit " + Target + ": " + Field + " would be " +
                         std::to_string(Value) + ", and it holds " + std::to_string(Least) +
                         " to " + std::to_string(Most) + ".");
}

std::string QuotedCharacter(int Code) {
    // A backslash or a quote is written as it is: inside a comment neither ends anything.
    return "'" + std::string(1, static_cast<char>(Code)) + "'";
}
