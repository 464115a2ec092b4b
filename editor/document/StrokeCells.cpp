#include "editor/document/StrokeCells.h"

#include <algorithm>
#include <utility>

void TStrokeCells::Begin(const TLetter& Glyph) {
    Base = Glyph;
    Stamps.assign(Glyph.Data.size(), 0);
    Wanted.resize(Glyph.Data.size());
    Shown = 0;
    Drawn.clear();
}

void TStrokeCells::End() {
    Base = {};
    Stamps = {};
    Wanted = {};
    Drawn = {};
    Now = {};
    Changes = {};
}

TCellRect TStrokeCells::Show(TEditHistory& History, const Ttipofont1& Font, int Slot,
                             const std::vector<TCell>& Cells, std::uint8_t Code) {
    return ShowEach(History, Font, Slot, Cells, [Code](const TCell& Cell) {
        return std::pair{Cell, Code};
    });
}

TCellRect TStrokeCells::Show(TEditHistory& History, const Ttipofont1& Font, int Slot,
                             const std::vector<TCellCode>& Cells) {
    return ShowEach(History, Font, Slot, Cells, [](const TCellCode& Cell) {
        return std::pair{Cell.Cell, Cell.Code};
    });
}

template <class TCells, class TCellAndCode>
TCellRect TStrokeCells::ShowEach(TEditHistory& History, const Ttipofont1& Font, int Slot,
                                 const TCells& Cells, TCellAndCode&& CellAndCode) {
    const TLetter& Letter = Font.Letters[Slot];
    const int Width = Letter.Width;
    ++Shown;
    Now.clear();
    for (const auto& Each : Cells) {
        const auto [Cell, Code] = CellAndCode(Each);
        if (!IsCellOf(Letter, Cell))
            continue;
        const std::size_t Index = static_cast<std::size_t>(Cell.Row) * Width + Cell.Column;
        if (std::exchange(Stamps[Index], Shown) != Shown)
            Now.push_back(Index);
        Wanted[Index] = Code;
    }
    Changes.clear();
    for (const std::size_t Index : Drawn)
        if (Stamps[Index] != Shown && Letter.Data[Index] != Base.Data[Index])
            Changes.push_back({Index, Base.Data[Index]});
    for (const std::size_t Index : Now)
        if (Letter.Data[Index] != Wanted[Index])
            Changes.push_back({Index, Wanted[Index]});
    std::swap(Drawn, Now);
    return Apply(History, Letter, Slot);
}

TCellRect TStrokeCells::Apply(TEditHistory& History, const TLetter& Letter, int Slot) {
    const int Width = Letter.Width;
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
    const TCellRect Changed{Left, static_cast<int>(First / Width), Right,
                            static_cast<int>(Last / Width) + 1};
    // Many cells at once (a fill, a large rectangle) are kept as the glyph they make: one copy of
    // the glyph as it was weighs less in the history than a record of each cell.
    if (Changes.size() > Letter.Data.size() / 8) {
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
