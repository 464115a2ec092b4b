/*
 * Measures the present glyphs from First to the last target code and sizes one uniform cell to
 * hold the widest.
 */
#include "interchange/kit/SheetGrid.h"

#include "interchange/kit/ExportOptions.h"

#include <algorithm>

TSheetGrid SheetGridOf(const Ttipofont1& Font, int Columns, int First, int Zoom, int Gutter,
                       int Margin) {
    int Widest = 1;
    for (int Code = First; Code <= LastTargetCode; ++Code) {
        const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
        if (Letter.Present)
            Widest = std::max<int>(Widest, Letter.Width);
    }
    // Rounded up so that a part-filled last row counts: 95 codes in 16 columns take (95 + 15) / 16
    // = 6 rows.
    const int Codes = LastTargetCode + 1 - First;
    return {.CellWidth = Widest * Zoom,
            .CellHeight = std::max(RowsOf(Font), 1) * Zoom,
            .Zoom = Zoom,
            .Gutter = Gutter,
            .Margin = Margin,
            .Columns = Columns,
            .Rows = (Codes + Columns - 1) / Columns,
            .FirstCode = First};
}
