#include "render/FontTable.h"
#include "tests/support/FontBuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A font whose widest glyph is wide enough to set the cells' width at every zoom.
Ttipofont1 WideFont() {
    Ttipofont1 Font = EmptyFont(3);
    PlaceGlyph(Font, 40,
               GlyphOf({{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}}));
    PlaceGlyph(Font, 66, GlyphOf({{3, 2}, {0, 1}, {2, 2}}));
    return Font;
}

// Every slot's cell is where the point in it says it is, across the rows and at the edges.
TEST(FontTableLayout, EachPointOfACellIsItsSlot) {
    for (const int Zoom : {1, 3, 8}) {
        const TTableLayout Layout = TableLayoutOf(WideFont(), Zoom);
        for (const int Slot : {0, 15, 16, 66, 127}) {
            const TRect Cell = TableCellOf(Layout, Slot);
            EXPECT_EQ(TableSlotAt(Layout, Cell.Left, Cell.Top), Slot) << Zoom;
            EXPECT_EQ(TableSlotAt(Layout, Cell.Right - 2, Cell.Bottom - 2), Slot) << Zoom;
        }
        EXPECT_EQ(TableSlotAt(Layout, -1, 0), -1);
        EXPECT_EQ(TableSlotAt(Layout, TableColumns * Layout.CellWidth, 0), -1);
        EXPECT_EQ(TableSlotAt(Layout, 0, TableRows * Layout.CellHeight), -1);
    }
}

// The cells grow with the zoom and with the widest glyph; the zoom stays from 1 to 8.
TEST(FontTableLayout, CellsHoldTheWidestGlyphAtTheZoom) {
    const Ttipofont1 Font = WideFont();
    for (const int Zoom : {1, 4, 8}) {
        const TTableLayout Layout = TableLayoutOf(Font, Zoom);
        const TRect Glyph = TableGlyphOf(Layout, 40, Font.Letters[40]);
        EXPECT_LT(Glyph.Right, TableCellOf(Layout, 40).Right) << Zoom;
        EXPECT_LT(Glyph.Bottom, TableCellOf(Layout, 40).Bottom) << Zoom;
    }
    EXPECT_EQ(TableLayoutOf(Font, 0).Zoom, SmallestTableZoom);
    EXPECT_EQ(TableLayoutOf(Font, 9).Zoom, LargestTableZoom);
}

class FontTableCanvas : public ::testing::Test {
protected:
    static constexpr int Width = 1000;
    static constexpr int Height = 400;

    FontTableCanvas() : Bits(Width * Height) { Canvas.Attach(Bits.data(), Width, Width, Height); }

    std::vector<std::uint32_t> Bits;
    TCanvas Canvas;
};

// Each font pixel is a Zoom x Zoom square in the code's colour, scrolled with the table.
TEST_F(FontTableCanvas, DrawsTheGlyphsAtTheZoomInTheirCodesColours) {
    const Ttipofont1 Font = WideFont();
    const TTableLayout Layout = TableLayoutOf(Font, 3);
    const TRect Glyph = TableGlyphOf(Layout, 66, Font.Letters[66]);
    const int ScrollX = Glyph.Left - 10;
    const int ScrollY = Glyph.Top - 20;
    DrawFontTable(Canvas, ScrollX, ScrollY, Font, Layout, {}, CodeColors);
    for (int Row = 0; Row < 3; ++Row)
        for (int Column = 0; Column < 2; ++Column)
            for (const auto& [DX, DY] : {std::pair{0, 0}, {2, 2}})
                EXPECT_EQ(Canvas.Pixels(10 + Column * 3 + DX, 20 + Row * 3 + DY),
                          CodeColors[Font.Letters[66].Code(Column, Row)])
                    << Column << "," << Row;
}

// The selected slots are lit, the current one framed, the others on the editor's black.
TEST_F(FontTableCanvas, LightsTheSelectionAndFramesTheCurrentSlot) {
    const Ttipofont1 Font = WideFont();
    const TTableLayout Layout = TableLayoutOf(Font, 1);
    TTableLook Look;
    Look.Selected[2] = Look.Selected[3] = true;
    Look.Current = 3;
    DrawFontTable(Canvas, 0, 0, Font, Layout, Look, CodeColors);
    const auto Middle = [&](int Slot) {
        const TRect Cell = TableCellOf(Layout, Slot);
        return Canvas.Pixels((Cell.Left + Cell.Right) / 2, Cell.Bottom - 4);
    };
    const auto Edge = [&](int Slot) {
        const TRect Cell = TableCellOf(Layout, Slot);
        return Canvas.Pixels(Cell.Left + 1, (Cell.Top + Cell.Bottom) / 2);
    };
    EXPECT_EQ(Middle(1), clBlack);
    EXPECT_NE(Middle(2), clBlack);
    EXPECT_EQ(Middle(2), Middle(3));
    EXPECT_EQ(Edge(2), Middle(2));
    EXPECT_NE(Edge(3), Middle(3)) << "framed";
    const TRect Second = TableCellOf(Layout, 2);
    const TColor Line = Canvas.Pixels(Second.Left, Second.Bottom - 4);
    EXPECT_NE(Line, Middle(2)) << "a grid line between cells, lit or not";
    EXPECT_EQ(Canvas.Pixels(Second.Right - 1, Second.Bottom - 4), Line);
    EXPECT_EQ(Canvas.Pixels(Second.Left + 4, Second.Bottom - 1), Line);
}

} // namespace
