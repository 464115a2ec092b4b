/*
 * Rebuilds the glyph table of an image font from the text of its import options and the size of
 * its picture. ReadGodotImageFont looks the options up by key, works out the cell size, and passes
 * each quoted entry of character_ranges to ParseGodotRangeEntry. The codes that come back take the
 * picture's cells one after another, row by row, so the order of the entries decides which cell a
 * code gets. The parser walks an entry character by character with a step variable, and a Start
 * still at -1 tells its caller that no code was found.
 */
#include "tests/targets/GodotImageFont.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

// Godot's String::to_int: the digits before any '.', a '-' before the first digit turning the
// sign, every other character passed over.
int ToInt(const std::string& Text) {
    long long Value = 0;
    int Sign = 1;
    for (const char C : Text) {
        if (C == '.')
            break;
        // A '-' counts as long as Value is 0, so "--5" gives 5 while "3-4" gives 34. Text without
        // digits gives 0.
        if (std::isdigit(static_cast<unsigned char>(C)))
            Value = Value * 10 + (C - '0');
        else if (C == '-' && Value == 0)
            Sign = -Sign;
    }
    return static_cast<int>(Value * Sign);
}

// An empty token gives 0, so a bare "U+" stands for code 0.
int HexToInt(const std::string& Text) {
    return static_cast<int>(std::strtol(Text.c_str(), nullptr, 16));
}

// The cast matters because isxdigit is undefined for negative values, which a plain char above 127
// may have.
bool IsHex(char C) {
    return std::isxdigit(static_cast<unsigned char>(C)) != 0;
}

bool IsDigit(char C) {
    return std::isdigit(static_cast<unsigned char>(C)) != 0;
}

} // namespace

// "0x41-0x43 2 1 -1" runs through every stage: Start 65, End 67, Advance 2, OffsetX 1, OffsetY -1.
// Once Finished is reached, no branch matches and the rest of the entry is ignored.
TGodotRangeRead ParseGodotRangeEntry(const std::string& Range) {
    enum {
        StartBegin,
        StartHex,
        StartDec,
        EndBegin,
        EndHex,
        EndDec,
        AdvBegin,
        OffXBegin,
        OffYBegin,
        Finished
    };
    TGodotRangeRead Read;
    int Step = StartBegin;
    std::string Token;
    const int Length = static_cast<int>(Range.size());
    for (int C = 0; C < Length; C++) {
        const char Ch = Range[C];
        bool ToAdvance = false;
        if (Step == StartBegin || Step == EndBegin) {
            // The length test comes first so that Range[C + 1] exists; the extra C++ steps over
            // the second character of the prefix.
            if ((Ch == 'U' || Ch == 'u') && C <= Length - 2 && Range[C + 1] == '+') {
                Token.clear();
                Step = Step == StartBegin ? StartHex : EndHex;
                C++;
                continue;
            }
            if (Ch == '0' && C <= Length - 2 && (Range[C + 1] == 'x' || Range[C + 1] == 'X')) {
                Token.clear();
                Step = Step == StartBegin ? StartHex : EndHex;
                C++;
                continue;
            }
            // A quoted character is a single byte between two quotes, hence the closing quote
            // expected exactly two places on.
            if ((Ch == '\'' || Ch == '"') && C <= Length - 3 &&
                (Range[C + 2] == '\'' || Range[C + 2] == '"')) {
                Token.clear();
                if (Step == StartBegin) {
                    Read.Start = static_cast<unsigned char>(Range[C + 1]);
                    // A comma after the closing quote makes this a list item: the code is stored
                    // and the parser waits for another start.
                    if (C <= Length - 4 && Range[C + 3] == ',') {
                        Read.List.push_back(Read.Start);
                        Step = StartBegin;
                    } else {
                        Step = EndBegin;
                    }
                } else {
                    Read.End = static_cast<unsigned char>(Range[C + 1]);
                    Step = AdvBegin;
                }
                C = C + 2;
                continue;
            }
            if (IsDigit(Ch)) {
                Token = std::string(1, Ch);
                Step = Step == StartBegin ? StartDec : EndDec;
                continue;
            }
            // Anything else here is either a separator to pass over, as the '-' in 'A'-'C', or a
            // space that opens the advance. So "'A' 2" skips the end and sets Advance to 2.
            ToAdvance = true;
        }
        if (ToAdvance || Step == AdvBegin || Step == OffXBegin || Step == OffYBegin) {
            if (Ch == ' ') {
                // When no further space follows, find returns npos, which becomes -1 as an int;
                // the test below then takes the rest of the entry.
                int Next = static_cast<int>(Range.find(' ', C + 1));
                if (Next < C)
                    Next = Length;
                const int Value = ToInt(Range.substr(C + 1, Next - (C + 1)));
                if (Step == OffXBegin) {
                    Read.OffsetX = Value;
                    Step = OffYBegin;
                } else if (Step == OffYBegin) {
                    Read.OffsetY = Value;
                    Step = Finished;
                } else {
                    Read.Advance = Value;
                    Step = OffXBegin;
                }
                // Stops one short of the next space, so the loop's own increment lands on it and
                // it opens the next number.
                C = Next - 1;
            }
            continue;
        }
        if (Step == StartHex || Step == EndHex) {
            if (IsHex(Ch)) {
                Token += Ch;
            } else if (Step == StartHex) {
                // The character that ends a start is used up here, unlike the one that ends an end
                // value.
                Read.Start = HexToInt(Token);
                if (Ch == ',') {
                    Read.List.push_back(Read.Start);
                    Step = StartBegin;
                } else {
                    Step = EndBegin;
                }
            } else {
                Read.End = HexToInt(Token);
                Step = AdvBegin;
                // Steps back so that the same character is read again under AdvBegin; a space
                // there has to open the advance.
                C--;
            }
        } else if (Step == StartDec || Step == EndDec) {
            if (IsDigit(Ch)) {
                Token += Ch;
            } else if (Step == StartDec) {
                Read.Start = ToInt(Token);
                if (Ch == ',') {
                    Read.List.push_back(Read.Start);
                    Step = StartBegin;
                } else {
                    Step = EndBegin;
                }
            } else {
                Read.End = ToInt(Token);
                Step = AdvBegin;
                C--;
            }
        }
    }
    // A number that runs to the end of the entry met no closing character in the loop, so its
    // token is converted here.
    if (Step == StartHex)
        Read.Start = HexToInt(Token);
    else if (Step == StartDec)
        Read.Start = ToInt(Token);
    else if (Step == EndHex)
        Read.End = HexToInt(Token);
    else if (Step == EndDec)
        Read.End = ToInt(Token);
    // A lone code becomes a range of one.
    if (Read.End == -1)
        Read.End = Read.Start;
    // The last item of a list has no comma after it and is added here: "65,66" leaves 65 in List
    // and 66 in Start, which End has just copied. An end equal to the last item is not added
    // twice.
    if (!Read.List.empty() && Read.End != Read.List.back())
        Read.List.push_back(Read.End);
    return Read;
}

namespace {

// Matches only at the start of a line and takes the first hit. A missing key gives an empty
// string, which ToInt turns into 0 and RectOf into four zeros.
std::string ValueOf(const std::string& Text, const std::string& Key) {
    std::istringstream Lines(Text);
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.rfind(Key + "=", 0) == 0)
            return Line.substr(Key.size() + 1);
    return {};
}

std::string Unquoted(const std::string& Value) {
    return Value.size() >= 2 ? Value.substr(1, Value.size() - 2) : Value;
}

// The four numbers of "Rect2i(a, b, c, d)": position x and y, size x and y.
std::vector<int> RectOf(const std::string& Value) {
    std::vector<int> Numbers;
    std::istringstream In(Value.substr(Value.find('(') + 1));
    for (int Number; In >> Number;) {
        Numbers.push_back(Number);
        // Skips the comma; the extraction itself skips the blanks.
        In.ignore(1);
    }
    // Callers index 0 to 3 without checking, so the result must have exactly four numbers.
    Numbers.resize(4, 0);
    return Numbers;
}

// Pairs the quotes from left to right and keeps what lies inside each pair, ignoring the text
// between pairs.
std::vector<std::string> StringsOf(const std::string& Value) {
    std::vector<std::string> Strings;
    for (std::size_t At = Value.find('"'); At != std::string::npos;) {
        const std::size_t End = Value.find('"', At + 1);
        Strings.push_back(Value.substr(At + 1, End - At - 1));
        At = Value.find('"', End + 1);
    }
    return Strings;
}

} // namespace

TGodotFontRead ReadGodotImageFont(const std::string& Text, int Width, int Height) {
    TGodotFontRead Font;
    Font.Importer = Unquoted(ValueOf(Text, "importer"));
    Font.Type = Unquoted(ValueOf(Text, "type"));
    const int Columns = ToInt(ValueOf(Text, "columns"));
    const int Rows = ToInt(ValueOf(Text, "rows"));
    const int Ascent = ToInt(ValueOf(Text, "ascent"));
    const int Descent = ToInt(ValueOf(Text, "descent"));
    const std::vector<int> Image = RectOf(ValueOf(Text, "image_margin"));
    const std::vector<int> Char = RectOf(ValueOf(Text, "character_margin"));
    Font.Ranges = StringsOf(ValueOf(Text, "character_ranges"));
    // Must come before the divisions by Columns and Rows below.
    if (Columns <= 0 || Rows <= 0) {
        Font.Error = "columns or rows not positive";
        return Font;
    }
    int Remaining = Columns * Rows;
    // Elements 0 and 1 of a margin are taken off the left and top, 2 and 3 off the right and
    // bottom. A width of 130 with 1 off each side and 16 columns gives cells of 8; character
    // margins of 1 and 1 leave glyphs 6 wide. Division drops any remainder.
    const int CellWidth = (Width - Image[0] - Image[2]) / Columns;
    const int CellHeight = (Height - Image[1] - Image[3]) / Rows;
    const int ChrWidth = CellWidth - Char[0] - Char[2];
    const int ChrHeight = CellHeight - Char[1] - Char[3];
    Font.FixedSize = ChrHeight;
    int Pos = 0;
    // Pos advances across calls and entries: with 16 columns, Pos 17 is column 1 of row 1. A code
    // set twice keeps its later glyph, yet both calls use up a cell.
    const auto Set = [&](int Code, const TGodotRangeRead& Range) {
        const int X = Pos % Columns, Y = Pos / Columns;
        // Vector2i(0, -0.5 * chr_height): the half truncated toward zero.
        Font.Glyphs[Code] = {ChrWidth + Range.Advance,
                             Range.OffsetX,
                             static_cast<int>(-0.5 * ChrHeight) + Range.OffsetY,
                             ChrWidth,
                             ChrHeight,
                             Image[0] + CellWidth * X + Char[0],
                             Image[1] + CellHeight * Y + Char[1]};
        Pos++;
    };
    for (const std::string& Entry : Font.Ranges) {
        const TGodotRangeRead Range = ParseGodotRangeEntry(Entry);
        // An entry without a start takes no cells.
        if (Range.Start == -1)
            continue;
        if (!Range.List.empty()) {
            // Refusal returns at once, leaving the glyphs of earlier entries in place and Ascent
            // and Descent at 0.
            if (static_cast<int>(Range.List.size()) > Remaining) {
                Font.Error = "too many characters in range " + Entry;
                return Font;
            }
            for (const int Code : Range.List)
                Set(Code, Range);
            Remaining -= static_cast<int>(Range.List.size());
        } else {
            if (std::abs(Range.End - Range.Start) > Remaining) {
                Font.Error = "too many characters in range " + Entry;
                return Font;
            }
            // A range written backwards, such as 67 to 65, is still filled in rising order, both
            // ends included.
            for (int Code = std::min(Range.Start, Range.End);
                 Code <= std::max(Range.Start, Range.End); Code++)
                Set(Code, Range);
            Remaining -= std::abs(Range.End - Range.Start);
        }
    }
    // The half stays a fraction here: a height of 7 gives 3.5, while the glyph's offset above is
    // cut to -3.
    Font.Ascent = Ascent > 0 ? Ascent : 0.5 * ChrHeight;
    Font.Descent = Descent > 0 ? Descent : 0.5 * ChrHeight;
    return Font;
}
