/*
 * Judges a font by its header and the size of its file. FontFileProblems collects raw findings in
 * one list, the verdict on the whole file first, then the height, the slots and the overlaps, and
 * Grouped turns that list into what the caller gets. The slot checks and the verdict start from
 * BitmapRanges, so a slot of width 0 is passed over. The order in which findings are pushed is the
 * order in which they are reported, so a new check belongs where its line should appear.
 */
#include "check/FontCheck.h"

#include "font/BitPacking.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "render/WindowSizes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// A problem as it is found, and what it says of each slot, for a line that reports it for many
// slots at once.
struct TProblem {
    int Slot;
    // Empty for a finding about the whole file, which Grouped passes through unmerged. An overlap
    // names two slots, and that count of two is what makes Grouped write "pairs of".
    std::vector<int> Slots;
    std::string Kind;
    std::string Message;
    // Follows the list of slots in a merged line, so it must not name a single slot; empty where
    // Slots is empty.
    std::string Summary;
};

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

// " is over 100: the editor's width box shows 100", for the box named, or " over 100: ..." for
// many values.
std::string OverTheLimit(const std::string& Box, bool Many = false) {
    const std::string Limit = std::to_string(SizeBoxLimit);
    return (Many ? " over " : " is over ") + Limit + ": the editor's " + Box + " box shows " +
           Limit;
}

void CheckHeight(const Ttipofont1& Font, std::vector<TProblem>& Problems) {
    if (Font.Height == 0)
        Problems.push_back({-1,
                            {},
                            "height-zero",
                            "glyph height 0: glyphs have no rows and the editor shows none of them",
                            {}});
    if (Font.Height == 255)
        Problems.push_back({-1,
                            {},
                            "height-255",
                            "glyph height 255: the overview's row pitch wraps to 1 and its rows "
                            "overlap",
                            {}});
    // A test of its own rather than an else: a height of 255 is reported both above and here.
    if (Font.Height > SizeBoxLimit)
        Problems.push_back({-1,
                            {},
                            "height-over-100",
                            "glyph height " + std::to_string(Font.Height) + OverTheLimit("height"),
                            {}});
}

// The three tests are independent, so one slot can give several findings. In a file of 400 bytes,
// a bitmap of 30 bytes at offset 380 starts inside the header and, ending at 410, also runs past
// the end.
void CheckSlots(const Ttipofont1& Font, std::int64_t FileSize, std::vector<TProblem>& Problems) {
    const std::string FileOf = "file of " + std::to_string(FileSize);
    for (const TBitmapRange& Range : BitmapRanges(Font)) {
        const std::string Slot = "slot " + std::to_string(Range.Slot) + ": ";
        if (Range.Start < HeaderSize)
            Problems.push_back({Range.Slot,
                                {Range.Slot},
                                "offset-inside-header",
                                Slot + "bitmap offset " + std::to_string(Range.Start) +
                                    " lies inside the 386-byte header",
                                "bitmap offsets lie inside the 386-byte header"});
        // End is exclusive, so a bitmap that ends exactly at the file's size still fits: 386 to
        // 400 is whole in a file of 400 bytes, 386 to 401 is not.
        if (Range.End > FileSize)
            Problems.push_back({Range.Slot,
                                {Range.Slot},
                                "bitmap-past-end",
                                Slot + "bitmap runs past the end of the file (bytes " +
                                    std::to_string(Range.Start) + " to " +
                                    std::to_string(Range.End) + ", " + FileOf +
                                    "); those pixels read as empty",
                                "bitmaps run past the end of the file (" + FileOf +
                                    " bytes); those pixels read as empty"});
        if (Font.Widths[Range.Slot] > SizeBoxLimit)
            Problems.push_back(
                {Range.Slot,
                 {Range.Slot},
                 "width-over-100",
                 Slot + "width " + std::to_string(Font.Widths[Range.Slot]) + OverTheLimit("width"),
                 "widths" + OverTheLimit("width", true)});
    }
}

// Bitmaps that share some bytes without being the same bitmap.
void CheckOverlaps(const Ttipofont1& Font, std::vector<TProblem>& Problems) {
    std::vector<TBitmapRange> Ranges = BitmapRanges(Font);
    // With the ranges sorted by start, the inner loop can stop at the first one that starts at or
    // after First's end, since no later one can reach back into First.
    std::sort(Ranges.begin(), Ranges.end(),
              [](const auto& A, const auto& B) { return A.Start < B.Start; });
    // For 400-430, 410-420 and 425-440, the first range meets both others, and the second stops at
    // once because 425 is past its end at 420: two pairs.
    for (std::size_t First = 0; First < Ranges.size(); ++First)
        for (std::size_t Second = First + 1;
             Second < Ranges.size() && Ranges[Second].Start < Ranges[First].End; ++Second) {
            const TBitmapRange& A = Ranges[First];
            const TBitmapRange& B = Ranges[Second];
            // Slots that share one whole bitmap are passed over. The same start with another
            // length still counts as an overlap.
            if (A.Start == B.Start && A.End == B.End)
                continue;
            // The order here is by offset, and equal starts come in no fixed order, so the pair is
            // put back into slot order.
            const int Low = std::min(A.Slot, B.Slot);
            const int High = std::max(A.Slot, B.Slot);
            Problems.push_back({Low,
                                {Low, High},
                                "bitmaps-overlap",
                                "slots " + std::to_string(Low) + " and " + std::to_string(High) +
                                    ": bitmaps overlap without being the same",
                                "bitmaps overlap without being the same"});
        }
}

// Most glyphs of a full table outside the file (or inside its header) is what a file that is no
// font at all looks like when read as one, or a font cut short; a few such slots are damage.
constexpr std::size_t ManyGlyphs = 16;

// Both conditions must hold: at least 16 slots outside, and more than half of the present ones. 16
// of 31 gives the verdict, 16 of 32 does not, nor does 15 of 15.
std::optional<TProblem> NotAFontVerdict(const Ttipofont1& Font, std::int64_t FileSize) {
    const std::vector<TBitmapRange> Ranges = BitmapRanges(Font);
    const auto Outside = static_cast<std::size_t>(
        std::count_if(Ranges.begin(), Ranges.end(), [&](const TBitmapRange& Range) {
            // The "or" counts a slot once even when it starts inside the header and also ends past
            // the file.
            return Range.Start < HeaderSize || Range.End > FileSize;
        }));
    if (Outside < ManyGlyphs || 2 * Outside <= Ranges.size())
        return std::nullopt;
    return TProblem{-1,
                    {},
                    "not-an-ff1-font",
                    "not an FF_1 font, or one cut short: the bitmaps of " +
                        std::to_string(Outside) + " of its " + std::to_string(Ranges.size()) +
                        " glyphs lie past the end of the file or inside its header",
                    {}};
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

// Works in two passes: the first gathers the findings of each kind, the second walks the list in
// its old order, so a merged line stands where the first of its kind stood. The map holds pointers
// into Problems, which must not change meanwhile.
std::vector<TFontProblem> Grouped(const std::vector<TProblem>& Problems) {
    std::map<std::string, std::vector<const TProblem*>> ByKind;
    for (const TProblem& Problem : Problems)
        if (!Problem.Slots.empty())
            ByKind[Problem.Kind].push_back(&Problem);
    std::vector<TFontProblem> Result;
    for (const TProblem& Problem : Problems) {
        const auto& Same = ByKind[Problem.Kind];
        // GroupFrom counts findings, not slots: two overlapping pairs may name four slots and
        // still stay two lines.
        if (Problem.Slots.empty() || Same.size() < GroupFrom) {
            Result.push_back({Problem.Slot, Problem.Slots, Problem.Kind, Problem.Message});
            continue;
        }
        // Compares addresses, not contents: the first finding of a kind writes the line for all,
        // and the later ones are skipped.
        if (Same.front() != &Problem)
            continue;
        // Pairs can share slots, and the set drops the repeats and sorts the rest. Overlaps 4 and
        // 5, 5 and 6, 4 and 6 are reported as "3 pairs of slots (4-6)".
        std::set<int> Slots;
        for (const TProblem* Each : Same)
            Slots.insert(Each->Slots.begin(), Each->Slots.end());
        const std::vector<int> Listed(Slots.begin(), Slots.end());
        const std::string Count = Problem.Slots.size() == 2
                                      ? std::to_string(Same.size()) + " pairs of "
                                      : std::to_string(Same.size()) + " ";
        Result.push_back({-1, Listed, Problem.Kind,
                          Count + "slots (" + SlotList(Listed) + "): " + Problem.Summary});
    }
    return Result;
}

} // namespace

std::vector<TFontProblem> FontFileProblems(const std::string& FileName) {
    Ttipofont1 Font;
    std::int64_t FileSize = 0;
    // Only EFontError becomes a finding; exceptions of unrelated types go on to the caller.
    // Without a header there is nothing more to check, hence the early return.
    try {
        FileSize = ReadFontHeader(FileName, Font);
    } catch (const EFontError&) {
        return {{-1, {}, "too-short", "shorter than the 386-byte header: not an FF_1 font"}};
    }
    std::vector<TProblem> Problems;
    // Pushed before the others so that it stays first through Grouped. The remaining checks still
    // run and add their details after it.
    if (auto Verdict = NotAFontVerdict(Font, FileSize))
        Problems.push_back(std::move(*Verdict));
    CheckHeight(Font, Problems);
    CheckSlots(Font, FileSize, Problems);
    CheckOverlaps(Font, Problems);
    return Grouped(Problems);
}
