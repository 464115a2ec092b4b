// The overview and the glyph editor draw from pictures they keep between paints. Whatever happened
// to the font since, what they show is pixel for pixel what drawing the font cell by cell and pixel
// by pixel, from nothing, shows.

#include "render/CellMarks.h"
#include "render/Palette.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QTest>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Every level in turn along the rows, shifted by one each row, so that neighbouring cells differ.
TRows EveryLevel(int Width, int Height, int Shift = 0) {
    TRows Rows(Height, std::vector<std::uint8_t>(Width, 0));
    for (int Row = 0; Row < Height; ++Row)
        for (int Column = 0; Column < Width; ++Column)
            Rows[Row][Column] = static_cast<std::uint8_t>((Column + Row + Shift) % 4);
    return Rows;
}

// A font of glyphs of Width x Height in slots 0 to 9 and 51 to 53 (the start of the overview's
// second row for the narrowest), and one of 3 x 2 in slot 10.
TFontBuilder FontOf(int Width, int Height, int Shift = 0) {
    TFontBuilder Font;
    Font.Height(Height);
    for (const int Slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 51, 52, 53})
        Font.Glyph(Slot, EveryLevel(Width, Height, Shift + Slot));
    return Font.Glyph(10, EveryLevel(3, std::min(Height, 2), Shift));
}

// The overview as drawn pixel by pixel: black, then each present glyph in its cell, codes 0 left.
std::vector<TColor> OverviewDrawnPixelByPixel(const Ttipofont1& Font, int Width, int Height) {
    std::vector<TColor> Pixels(std::size_t(Width) * Height, clBlack);
    if (Font.GlyphCount == 0)
        return Pixels;
    const int PitchX = Font.MaxWidth + 1;
    const int PitchY = Font.Height + 1;
    int X = 0;
    int Y = 0;
    for (int Slot = 0; Slot < Font.GlyphCount; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        for (int Row = 0; Letter.Present && Row < Letter.Height; ++Row)
            for (int Column = 0; Column < Letter.Width; ++Column)
                if (const std::uint8_t Code = Letter.Code(Column, Row);
                    Code != 0 && X + Column < Width && Y + Row < Height)
                    Pixels[std::size_t(Y + Row) * Width + X + Column] = CodeColors[Code];
        X += PitchX;
        if (X + PitchX > Width) {
            Y += PitchY;
            X = 0;
        }
    }
    return Pixels;
}

// The glyph editor as drawn cell by cell: black, the silver lines of the grid across the whole box
// at every multiple of the cell size, each cell of a code other than 0 filled inside its lines,
// and the frame of the cells selected.
std::vector<TColor> EditorDrawnCellByCell(const TLetter* Letter, TCellRect Selected, int Width,
                                          int Height) {
    TBitmap Box(Width, Height);
    TCanvas& Canvas = *Box.Canvas;
    if (Letter != nullptr && Letter->Width > 0 && Letter->Height > 0 && Width / Letter->Width > 0 &&
        Height / Letter->Height > 0) {
        const int CellWidth = Width / Letter->Width;
        const int CellHeight = Height / Letter->Height;
        Canvas.Pen.Color = clSilver;
        for (int Column = 0; Column <= Width / CellWidth; ++Column) {
            Canvas.MoveTo(Column * CellWidth, 0);
            Canvas.LineTo(Column * CellWidth, Height);
        }
        for (int Row = 0; Row <= Height / CellHeight; ++Row) {
            Canvas.MoveTo(0, Row * CellHeight);
            Canvas.LineTo(Width, Row * CellHeight);
        }
        for (int Row = 0; Row < Letter->Height; ++Row)
            for (int Column = 0; Column < Letter->Width; ++Column)
                if (const std::uint8_t Code = Letter->Code(Column, Row); Code != 0) {
                    Canvas.Brush.Color = CodeColors[Code];
                    Canvas.FillRect({Column * CellWidth + 1, Row * CellHeight + 1,
                                     (Column + 1) * CellWidth, (Row + 1) * CellHeight});
                }
        if (Selected.Left < Selected.Right)
            DrawSelectionFrame(Canvas,
                               {Selected.Left * CellWidth, Selected.Top * CellHeight,
                                Selected.Right * CellWidth + 1, Selected.Bottom * CellHeight + 1});
    }
    std::vector<TColor> Pixels;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Pixels.push_back(Canvas.Pixels(X, Y));
    return Pixels;
}

std::vector<TColor> Shown(TPaintBox* Box) {
    std::vector<TColor> Pixels;
    for (int Y = 0; Y < Box->Height(); ++Y)
        for (int X = 0; X < Box->Width(); ++X)
            Pixels.push_back(Box->Canvas->Pixels(X, Y));
    return Pixels;
}

// How many pixels differ, so that a failure says how wrong the screen is.
std::size_t Differences(const std::vector<TColor>& First, const std::vector<TColor>& Second) {
    if (First.size() != Second.size())
        return std::max(First.size(), Second.size());
    std::size_t Count = 0;
    for (std::size_t At = 0; At < First.size(); ++At)
        Count += First[At] != Second[At];
    return Count;
}

class ViewPaints : public EditorTest {
protected:
    void ExpectBothViewsAsDrawnFromNothing(const char* After) {
        QCoreApplication::processEvents();
        TPaintBox* Overview = Window->PaintBox;
        TPaintBox* Editor = Window->PaintBox_editchar;
        const TLetter* Letter = SelectedGlyph >= 0 && MainFont.Letters[SelectedGlyph].Present
                                    ? &MainFont.Letters[SelectedGlyph]
                                    : nullptr;
        TCellRect Selected{};
        if (Letter != nullptr && MainDocument.CellSelection.Stands())
            Selected = Intersection(MainDocument.CellSelection.Area(), CellsOfGlyph(*Letter));
        EXPECT_EQ(
            Differences(Shown(Overview),
                        OverviewDrawnPixelByPixel(MainFont, Overview->Width(), Overview->Height())),
            0u)
            << "overview after " << After;
        EXPECT_EQ(
            Differences(Shown(Editor),
                        EditorDrawnCellByCell(Letter, Selected, Editor->Width(), Editor->Height())),
            0u)
            << "editor after " << After;
        // A whole paint now shows the same: no picture kept the font as it was.
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Overview), 0u) << "overview after " << After;
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Editor), 0u) << "editor after " << After;
    }

    // A click in the middle of a cell of slot 0 in the editor, which toggles it.
    void ClickCell(int Column, int Row) {
        Click(Window->PaintBox_editchar, Column * CellWidth + CellWidth / 2,
              Row * CellHeight + CellHeight / 2);
    }
};

struct TSizeCase {
    const char* Name;
    int Width;
    int Height;
};

// Cells of many sizes, odd and even, square or not, from one pixel a cell to the widest, tallest
// and heaviest glyphs, which overlap their neighbours in the overview.
const TSizeCase Sizes[] = {
    {"EightByTwelve", 8, 12},
    {"OddSevenByThirteen", 7, 13},
    {"HundredByTwelve", 100, 12},
    {"OneByOne", 1, 1},
    {"ThreeByTallest", 3, 254},
    {"WidestByTallest", 255, 254},
    {"FortyOneByFive", 41, 5},
    // A glyph height of 255 wraps the font's height to 0: each row of the overview starts one
    // pixel below the last, and every glyph covers most of the others.
    {"HeightThatWraps", 4, 255},
};

class ViewPaintsOfSize : public ViewPaints, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(ViewPaintsOfSize, FollowEveryChangeToTheFont) {
    const auto [Name, Width, Height] = GetParam();
    OpenFont(FontOf(Width, Height));
    Click(Window->PaintBox, 0, 0);
    ExpectBothViewsAsDrawnFromNothing("the pick");

    ClickCell(0, 0);
    ClickCell(Width - 1, Height - 1);
    ExpectBothViewsAsDrawnFromNothing("two clicks");

    Press(Qt::Key_Z);
    ExpectBothViewsAsDrawnFromNothing("an undo");

    Item("Glyph", "Flip horizontally")->Click();
    ExpectBothViewsAsDrawnFromNothing("a flip");

    // The same sizes with other codes: a picture kept by the size alone would show the old font.
    const auto Asker = Application->MessageAsker;
    Application->MessageAsker = [](const std::string&, const std::string&, TMsgDlgType,
                                   const std::vector<TMsgDlgBtn>&) { return TMsgDlgBtn::mbNo; };
    OpenFont(FontOf(Width, Height, 1), "other.ff1");
    Application->MessageAsker = Asker;
    Click(Window->PaintBox, 0, 0);
    ExpectBothViewsAsDrawnFromNothing("opening a font of the same sizes");

    // A glyph that changes size, and a slot that empties, in the record itself: the next whole
    // paint shows them, though no view was told.
    TLetter Narrower;
    Narrower.Width = static_cast<std::uint8_t>(std::max(Width / 2, 1));
    Narrower.Height = static_cast<std::uint8_t>(Height);
    Narrower.Present = true;
    Narrower.Data.assign(std::size_t(Narrower.Width) * Height, 2);
    MainFont.Letters[0] = Narrower;
    MainFont.Letters[1] = {};
    Window->RepaintEditorAndOverview();
    ExpectBothViewsAsDrawnFromNothing("a change of size no view was told of");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewPaintsOfSize, ::testing::ValuesIn(Sizes), CaseName);

// Glyphs that cover each other: a click in one draws its place again with the other as it stands,
// even when the other changed unseen and changes back later.
TEST_F(ViewPaints, FollowAGlyphThatChangedUnseenUnderAnEditedOne) {
    OpenFont(FontOf(4, 255));
    Click(Window->PaintBox, 0, 0);
    TLetter& Under = MainFont.Letters[51];
    const TLetter Before = Under;
    std::fill(Under.Data.begin(), Under.Data.end(), std::uint8_t{3});
    ClickCell(3, 200);
    Under = Before;
    Window->RepaintEditorAndOverview();
    ExpectBothViewsAsDrawnFromNothing("a glyph under the edited one changed and changed back");
}

TEST_F(ViewPaints, ShowTheFrameOfTheCellsSelectedOverTheGlyph) {
    OpenFont(FontOf(9, 11));
    Click(Window->PaintBox, 0, 0);
    MainDocument.CellSelection.Select({1, 2, 6, 9});
    Window->RepaintEditorAndOverview();
    ExpectBothViewsAsDrawnFromNothing("a selection");
}

TEST_F(ViewPaints, ShowAnAbsentSlotAndNoFontAsBlack) {
    ExpectBothViewsAsDrawnFromNothing("start-up");
    OpenFont(FontOf(6, 8));
    Click(Window->PaintBox, 0, 0);
    Click(Window->PaintBox, 11 * 7, 0);
    ExpectBothViewsAsDrawnFromNothing("picking an absent slot");
}

} // namespace
