#include "check/FontCheck.h"

#include "font/BitPacking.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "render/WindowSizes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// A present slot's bitmap as a range of file offsets.
struct TBitmapRange {
    int Slot;
    std::int64_t Start;
    std::int64_t End;
};

// The ranges come out in slot order. End is the first byte after the bitmap: 28 bytes at offset
// 386 give 386 to 414.
std::vector<TBitmapRange> BitmapRanges(const Ttipofont1& Font) {
    std::vector<TBitmapRange> Ranges;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Font.Widths[Slot] > 0)
            Ranges.push_back(
                {Slot, Font.Offsets[Slot], Font.Offsets[Slot] + BitmapBytesOf(Font, Slot)});
    return Ranges;
}

// What the checks read: the font's header and the file's size.
struct TCheckedFile {
    const Ttipofont1& Font;
    std::int64_t Size;
};

// The kinds of problem that concern slots (Count is how many there are), and their names, in the
// same order.
enum class TSlotKind { OffsetInsideHeader, BitmapPastEnd, WidthOverLimit, BitmapsOverlap, Count };

constexpr const char* KindNames[] = {"offset-inside-header", "bitmap-past-end", "width-over-100",
                                     "bitmaps-overlap"};

const char* NameOf(TSlotKind Kind) {
    return KindNames[static_cast<int>(Kind)];
}

// A problem of a slot, or of a pair of slots (Slot the lower, Other the higher; -1 for one
// slot), as it is found. Its sentence is made from the file only for a line that tells it alone:
// a font with such a problem mostly has it on many slots, told in one line.
struct TSlotProblem {
    TSlotKind Kind;
    int Slot;
    int Other;
};

// " is over 100: the editor's width box shows 100", for the box named, or " over 100: ..." for
// many values.
std::string OverTheLimit(const std::string& Box, bool Many = false) {
    const std::string Limit = std::to_string(SizeBoxLimit);
    return (Many ? " over " : " is over ") + Limit + ": the editor's " + Box + " box shows " +
           Limit;
}

std::string FileOf(const TCheckedFile& File) {
    return "file of " + std::to_string(File.Size);
}

// What the problem says of its slots alone.
std::string MessageOf(const TSlotProblem& Problem, const TCheckedFile& File) {
    const std::string Slot = "slot " + std::to_string(Problem.Slot) + ": ";
    const std::int64_t Start = File.Font.Offsets[Problem.Slot];
    switch (Problem.Kind) {
    case TSlotKind::OffsetInsideHeader:
        return Slot + "bitmap offset " + std::to_string(Start) + " lies inside the 386-byte header";
    case TSlotKind::BitmapPastEnd:
        return Slot + "bitmap runs past the end of the file (bytes " + std::to_string(Start) +
               " to " + std::to_string(Start + BitmapBytesOf(File.Font, Problem.Slot)) + ", " +
               FileOf(File) + "); those pixels read as empty";
    case TSlotKind::WidthOverLimit:
        return Slot + "width " + std::to_string(File.Font.Widths[Problem.Slot]) +
               OverTheLimit("width");
    default: // the bitmaps of a pair overlap
        return "slots " + std::to_string(Problem.Slot) + " and " + std::to_string(Problem.Other) +
               ": bitmaps overlap without being the same";
    }
}

// What a line that tells the problem for many slots at once says of them.
std::string SummaryOf(TSlotKind Kind, const TCheckedFile& File) {
    switch (Kind) {
    case TSlotKind::OffsetInsideHeader:
        return "bitmap offsets lie inside the 386-byte header";
    case TSlotKind::BitmapPastEnd:
        return "bitmaps run past the end of the file (" + FileOf(File) +
               " bytes); those pixels read as empty";
    case TSlotKind::WidthOverLimit:
        return "widths" + OverTheLimit("width", true);
    default: // the bitmaps of a pair overlap
        return "bitmaps overlap without being the same";
    }
}

std::vector<int> SlotsOf(const TSlotProblem& Problem) {
    if (Problem.Other < 0)
        return {Problem.Slot};
    return {Problem.Slot, Problem.Other};
}

void CheckHeight(const Ttipofont1& Font, std::vector<TFontProblem>& Problems) {
    if (Font.Height == 0)
        Problems.push_back(
            {-1,
             {},
             "height-zero",
             "glyph height 0: glyphs have no rows and the editor shows none of them"});
    if (Font.Height == 255)
        Problems.push_back({-1,
                            {},
                            "height-255",
                            "glyph height 255: the overview's row pitch wraps to 1 and its rows "
                            "overlap"});
    if (Font.Height > SizeBoxLimit)
        Problems.push_back(
            {-1,
             {},
             "height-over-100",
             "glyph height " + std::to_string(Font.Height) + OverTheLimit("height")});
}

void CheckSlots(const std::vector<TBitmapRange>& Ranges, const TCheckedFile& File,
                std::vector<TSlotProblem>& Problems) {
    for (const TBitmapRange& Range : Ranges) {
        if (Range.Start < HeaderSize)
            Problems.push_back({TSlotKind::OffsetInsideHeader, Range.Slot, -1});
        if (Range.End > File.Size)
            Problems.push_back({TSlotKind::BitmapPastEnd, Range.Slot, -1});
        if (File.Font.Widths[Range.Slot] > SizeBoxLimit)
            Problems.push_back({TSlotKind::WidthOverLimit, Range.Slot, -1});
    }
}

// Bitmaps that share some bytes without being the same bitmap.
void CheckOverlaps(std::vector<TBitmapRange> Ranges, std::vector<TSlotProblem>& Problems) {
    std::sort(Ranges.begin(), Ranges.end(),
              [](const auto& A, const auto& B) { return A.Start < B.Start; });
    for (std::size_t First = 0; First < Ranges.size(); ++First)
        for (std::size_t Second = First + 1;
             Second < Ranges.size() && Ranges[Second].Start < Ranges[First].End; ++Second) {
            const TBitmapRange& A = Ranges[First];
            const TBitmapRange& B = Ranges[Second];
            if (A.Start == B.Start && A.End == B.End)
                continue;
            Problems.push_back(
                {TSlotKind::BitmapsOverlap, std::min(A.Slot, B.Slot), std::max(A.Slot, B.Slot)});
        }
}

// Most glyphs of a full table outside the file (or inside its header) is what a file that is no
// font at all looks like when read as one, or a font cut short; a few such slots are damage.
constexpr std::size_t ManyGlyphs = 16;

std::optional<TFontProblem> NotAFontVerdict(const std::vector<TBitmapRange>& Ranges,
                                            std::int64_t FileSize) {
    const auto Outside = static_cast<std::size_t>(
        std::count_if(Ranges.begin(), Ranges.end(), [&](const TBitmapRange& Range) {
            return Range.Start < HeaderSize || Range.End > FileSize;
        }));
    if (Outside < ManyGlyphs || 2 * Outside <= Ranges.size())
        return std::nullopt;
    return TFontProblem{-1,
                        {},
                        "not-an-ff1-font",
                        "not an FF_1 font, or one cut short: the bitmaps of " +
                            std::to_string(Outside) + " of its " + std::to_string(Ranges.size()) +
                            " glyphs lie past the end of the file or inside its header"};
}

// "3, 5-9, 12": slots in ascending order, runs of three or more as ranges.
std::string SlotList(const std::vector<int>& Slots) {
    // Slots must ascend without duplicates, as the set in Grouped delivers them; a repeated number
    // would break a run.
    std::string Text;
    for (std::size_t Index = 0; Index < Slots.size();) {
        std::size_t Last = Index;
        while (Last + 1 < Slots.size() && Slots[Last + 1] == Slots[Last] + 1)
            ++Last;
        Text += (Text.empty() ? "" : ", ") + std::to_string(Slots[Index]);
        // Last is the index of the run's final slot. A run of two saves nothing as a range, so 12
        // and 13 are written "12, 13", while 5 to 9 become "5-9".
        if (Last >= Index + 2)
            Text += "-" + std::to_string(Slots[Last]);
        else if (Last == Index + 1)
            Text += ", " + std::to_string(Slots[Last]);
        Index = Last + 1;
    }
    return Text;
}

// A problem that repeats on this many slots or more is reported once, with the slots listed.
constexpr std::size_t GroupFrom = 3;

constexpr auto SlotKinds = static_cast<std::size_t>(TSlotKind::Count);

// One line for every problem of a kind, with every slot they concern.
TFontProblem Together(TSlotKind Kind, const std::vector<TSlotProblem>& Problems, std::size_t Count,
                      const TCheckedFile& File) {
    std::array<bool, GlyphSlots> Concerned{};
    for (const TSlotProblem& Problem : Problems)
        if (Problem.Kind == Kind)
            for (const int Slot : SlotsOf(Problem))
                Concerned[Slot] = true;
    std::vector<int> Listed;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Concerned[Slot])
            Listed.push_back(Slot);
    const std::string Counted =
        std::to_string(Count) + (Kind == TSlotKind::BitmapsOverlap ? " pairs of " : " ");
    return {-1, Listed, NameOf(Kind),
            Counted + "slots (" + SlotList(Listed) + "): " + SummaryOf(Kind, File)};
}

// The problems of slots as they were found, each alone, or, where a kind has many, once for all
// of them where the first was found.
void AddGrouped(const std::vector<TSlotProblem>& Problems, const TCheckedFile& File,
                std::vector<TFontProblem>& Result) {
    std::array<std::size_t, SlotKinds> Count{};
    for (const TSlotProblem& Problem : Problems)
        ++Count[static_cast<std::size_t>(Problem.Kind)];
    std::array<bool, SlotKinds> Told{};
    for (const TSlotProblem& Problem : Problems) {
        const auto Kind = static_cast<std::size_t>(Problem.Kind);
        if (Count[Kind] < GroupFrom)
            Result.push_back(
                {Problem.Slot, SlotsOf(Problem), NameOf(Problem.Kind), MessageOf(Problem, File)});
        else if (!Told[Kind])
            Result.push_back(Together(Problem.Kind, Problems, Count[Kind], File));
        Told[Kind] = true;
    }
}

} // namespace

std::vector<TFontProblem> FontFileProblems(const std::string& FileName) {
    Ttipofont1 Font;
    std::int64_t FileSize = 0;
    try {
        FileSize = ReadFontHeader(FileName, Font);
    } catch (const EFontError&) {
        return {{-1, {}, "too-short", "shorter than the 386-byte header: not an FF_1 font"}};
    }
    const TCheckedFile File{Font, FileSize};
    const std::vector<TBitmapRange> Ranges = BitmapRanges(Font);
    std::vector<TFontProblem> Problems;
    if (auto Verdict = NotAFontVerdict(Ranges, FileSize))
        Problems.push_back(std::move(*Verdict));
    CheckHeight(Font, Problems);
    std::vector<TSlotProblem> OfSlots;
    CheckSlots(Ranges, File, OfSlots);
    CheckOverlaps(Ranges, OfSlots);
    AddGrouped(OfSlots, File, Problems);
    return Problems;
}
