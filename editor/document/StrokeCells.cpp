#include "editor/document/StrokeCells.h"

#include <utility>

void TStrokeCells::Begin(const TLetter& Glyph) {
    Base = Glyph;
    Stamps.assign(Glyph.Data.size(), 0);
    Shown = 0;
    Drawn.clear();
}

void TStrokeCells::End() {
    Base = {};
    Stamps = {};
    Drawn = {};
}

TCellRect TStrokeCells::Show(TEditHistory& History, const Ttipofont1& Font, int Slot,
                             const std::vector<TCellCode>& Cells) {
    const TLetter& Letter = Font.Letters[Slot];
    const auto StampOf = [&](TCell Cell) -> std::uint32_t& {
        return Stamps[static_cast<std::size_t>(Cell.Row) * Letter.Width + Cell.Column];
    };
    TCellRect Changed;
    const auto Set = [&](TCell Cell, std::uint8_t Code) {
        if (Letter.Code(Cell.Column, Cell.Row) == Code)
            return;
        History.SetCode(Slot, Cell.Column, Cell.Row, Code);
        Changed = Bounds(Changed, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
    };
    ++Shown;
    std::vector<TCell> Now;
    Now.reserve(Cells.size());
    for (const auto& [Cell, Code] : Cells)
        if (IsCellOf(Letter, Cell) && std::exchange(StampOf(Cell), Shown) != Shown)
            Now.push_back(Cell);
    for (const TCell Cell : Drawn)
        if (StampOf(Cell) != Shown)
            Set(Cell, CodeBefore(Cell));
    for (const auto& [Cell, Code] : Cells)
        if (IsCellOf(Letter, Cell))
            Set(Cell, Code);
    Drawn = std::move(Now);
    return Changed;
}
