#include "editor/document/StrokeCells.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Runs within a glyph of Width x Height, in order of rows and columns, none meeting another.
void Normalize(std::vector<TCellRun>& Runs, int Width, int Height) {
    for (TCellRun& Run : Runs) {
        Run.Left = std::max(Run.Left, 0);
        Run.Right = std::min(Run.Right, Width);
    }
    std::erase_if(Runs, [Height](const TCellRun& Run) {
        return Run.Row < 0 || Run.Row >= Height || Run.Left >= Run.Right;
    });
    const auto Before = [](const TCellRun& A, const TCellRun& B) {
        return std::tie(A.Row, A.Left) < std::tie(B.Row, B.Left);
    };
    if (!std::is_sorted(Runs.begin(), Runs.end(), Before))
        std::sort(Runs.begin(), Runs.end(), Before);
    std::size_t Kept = 0;
    for (const TCellRun& Run : Runs)
        if (Kept > 0 && Runs[Kept - 1].Row == Run.Row && Run.Left <= Runs[Kept - 1].Right)
            Runs[Kept - 1].Right = std::max(Runs[Kept - 1].Right, Run.Right);
        else
            Runs[Kept++] = Run;
    Runs.resize(Kept);
}

// Calls Visit with the index, the column and the row of every cell of From that none of Minus
// holds; both are as Normalize leaves them.
template <class TVisit>
void ForEachCellOutside(const std::vector<TCellRun>& From, const std::vector<TCellRun>& Minus,
                        int Width, TVisit&& Visit) {
    std::size_t First = 0;
    for (const TCellRun& Run : From) {
        while (First < Minus.size() &&
               std::tie(Minus[First].Row, Minus[First].Right) <= std::tie(Run.Row, Run.Left))
            ++First;
        const std::size_t RowStart = static_cast<std::size_t>(Run.Row) * Width;
        int Column = Run.Left;
        for (std::size_t Each = First;
             Each < Minus.size() && Minus[Each].Row == Run.Row && Minus[Each].Left < Run.Right;
             ++Each) {
            for (; Column < Minus[Each].Left; ++Column)
                Visit(RowStart + Column, Column, Run.Row);
            Column = std::max(Column, Minus[Each].Right);
        }
        for (; Column < Run.Right; ++Column)
            Visit(RowStart + Column, Column, Run.Row);
    }
}

// Many cells at once (a fill, a large rectangle) are kept as the glyph they make: one copy of the
// glyph as it was weighs less in the history than a record of each cell.
bool KeptWhole(std::size_t Changed, const TLetter& Letter) {
    return Changed > Letter.Data.size() / 8;
}

} // namespace

void TStrokeCells::Begin(const TLetter& Glyph) {
    Base = Glyph;
    Stamps.clear();
    Shown = 0;
    Drawn.clear();
    DrawnRuns.clear();
}

void TStrokeCells::End() {
    Base = {};
    Stamps = {};
    Drawn = {};
    Now = {};
    DrawnRuns = {};
    Changes = {};
}

TCellRect TStrokeCells::ShowRuns(TEditHistory& History, const Ttipofont1& Font, int Slot,
                                 std::vector<TCellRun> Runs, std::uint8_t Code) {
    const TLetter& Letter = Font.Letters[Slot];
    Normalize(Runs, Letter.Width, Letter.Height);
    Changes.clear();
    // The rectangle of the changes is kept as they come, without working out a cell's place
    // from its index.
    int Left = Letter.Width;
    int Right = 0;
    int Top = Letter.Height;
    int Bottom = 0;
    const auto Change = [&](std::size_t Index, int Column, int Row, std::uint8_t To) {
        Changes.push_back({Index, To});
        Left = std::min(Left, Column);
        Right = std::max(Right, Column + 1);
        Top = std::min(Top, Row);
        Bottom = std::max(Bottom, Row + 1);
    };
    ForEachCellOutside(DrawnRuns, Runs, Letter.Width, [&](std::size_t Index, int Column, int Row) {
        if (Letter.Data[Index] != Base.Data[Index])
            Change(Index, Column, Row, Base.Data[Index]);
    });
    // The cells drawn before in the same code hold it still.
    const std::vector<TCellRun> None;
    ForEachCellOutside(Runs, Code == RunsCode ? DrawnRuns : None, Letter.Width,
                       [&](std::size_t Index, int Column, int Row) {
                           if (Letter.Data[Index] != Code)
                               Change(Index, Column, Row, Code);
                       });
    DrawnRuns = std::move(Runs);
    RunsCode = Code;
    return Changes.empty() ? TCellRect{} : Apply(History, Letter, Slot, {Left, Top, Right, Bottom});
}

TCellRect TStrokeCells::ShowGlyph(TEditHistory& History, const Ttipofont1& Font, int Slot,
                                  TLetter Made) {
    const TLetter& Letter = Font.Letters[Slot];
    const int Width = Letter.Width;
    TCellRect Changed;
    std::size_t Count = 0;
    for (int Row = 0; Row < Letter.Height; ++Row) {
        const std::size_t Start = static_cast<std::size_t>(Row) * Width;
        int First = -1;
        int Last = -1;
        for (int Column = 0; Column < Width; ++Column)
            if (Letter.Data[Start + Column] != Made.Data[Start + Column]) {
                First = First < 0 ? Column : First;
                Last = Column;
                ++Count;
            }
        if (First >= 0)
            Changed = Bounds(Changed, {First, Row, Last + 1, Row + 1});
    }
    if (KeptWhole(Count, Letter)) {
        History.SetLetter(Slot, std::move(Made));
        return Changed;
    }
    for (int Row = Changed.Top; Row < Changed.Bottom; ++Row)
        for (int Column = Changed.Left; Column < Changed.Right; ++Column)
            if (Letter.Code(Column, Row) != Made.Code(Column, Row))
                History.SetCode(Slot, Column, Row, Made.Code(Column, Row));
    return Changed;
}

TCellRect TStrokeCells::Show(TEditHistory& History, const Ttipofont1& Font, int Slot,
                             const std::vector<TCell>& Cells, std::uint8_t Code) {
    const TLetter& Letter = Font.Letters[Slot];
    const int Width = Letter.Width;
    // Shapes drawn as runs need no stamps, so they are made at a stroke's first Show of cells.
    if (Stamps.empty())
        Stamps.assign(Letter.Data.size(), 0);
    ++Shown;
    Now.clear();
    for (const TCell Cell : Cells) {
        if (!IsCellOf(Letter, Cell))
            continue;
        const std::size_t Index = static_cast<std::size_t>(Cell.Row) * Width + Cell.Column;
        if (std::exchange(Stamps[Index], Shown) != Shown)
            Now.push_back(Index);
    }
    Changes.clear();
    for (const std::size_t Index : Drawn)
        if (Stamps[Index] != Shown && Letter.Data[Index] != Base.Data[Index])
            Changes.push_back({Index, Base.Data[Index]});
    for (const std::size_t Index : Now)
        if (Letter.Data[Index] != Code)
            Changes.push_back({Index, Code});
    std::swap(Drawn, Now);
    return Apply(History, Letter, Slot, ChangedCells(Width));
}

TCellRect TStrokeCells::ChangedCells(int Width) const {
    if (Changes.empty())
        return {};
    // The lowest and the highest index give the rows changed; each index gives a column.
    int Left = Width;
    int Right = 0;
    std::size_t First = Changes.front().first;
    std::size_t Last = First;
    for (const auto& [Index, Code] : Changes) {
        const int Column = static_cast<int>(Index % Width);
        Left = std::min(Left, Column);
        Right = std::max(Right, Column + 1);
        First = std::min(First, Index);
        Last = std::max(Last, Index);
    }
    return {Left, static_cast<int>(First / Width), Right, static_cast<int>(Last / Width) + 1};
}

TCellRect TStrokeCells::Apply(TEditHistory& History, const TLetter& Letter, int Slot,
                              const TCellRect& Changed) {
    const int Width = Letter.Width;
    if (KeptWhole(Changes.size(), Letter)) {
        TLetter Made = Letter;
        for (const auto& [Index, Code] : Changes)
            Made.Data[Index] = Code;
        History.SetLetter(Slot, std::move(Made));
        return Changed;
    }
    for (const auto& [Index, Code] : Changes)
        History.SetCode(Slot, static_cast<int>(Index % Width), static_cast<int>(Index / Width),
                        Code);
    return Changed;
}
