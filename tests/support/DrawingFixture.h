#pragma once

// The window with a glyph open in both glyph views, the designed window's editor and the glyph
// window, and the ways a user draws in them: the mouse in either, and the glyph window's cursor
// keys. Glyphs are written as rows of cells: '.' empty, 'W' white, 'G' grey, 'S' silver.

#include "edit/FontChanges.h"
#include "editor/views/GlyphForm.h"
#include "tests/support/CellPrinting.h"
#include "tests/support/EditorFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

using TCellRows = std::vector<std::string>;

inline TRows RowsOfCells(const TCellRows& Cells) {
    TRows Rows;
    for (const std::string& Line : Cells) {
        std::vector<std::uint8_t>& Row = Rows.emplace_back();
        for (const char Cell : Line)
            Row.push_back(Cell == 'W' ? 1 : Cell == 'G' ? 2 : Cell == 'S' ? 3 : 0);
    }
    return Rows;
}

inline TCellRows RowsOfGlyph(const TLetter& Letter) {
    TCellRows Cells(Letter.Height, std::string(Letter.Width, '.'));
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            Cells[Row][Column] = ".WGS"[Letter.Code(Column, Row) & 3];
    return Cells;
}

// Where a test draws: the designed window's editor with the mouse, or the glyph window with the
// mouse or its keys.
enum class TDrawnIn { EditorMouse, WindowMouse, WindowKeys };

inline const char* NameOf(TDrawnIn Way) {
    switch (Way) {
    case TDrawnIn::EditorMouse:
        return "EditorMouse";
    case TDrawnIn::WindowMouse:
        return "WindowMouse";
    default:
        return "WindowKeys";
    }
}

class DrawingTest : public EditorTest {
protected:
    ~DrawingTest() override { Commands().GlyphWindow.reset(); }

    // Slot 1 holds Cells, the font is as high as it; both views show it, the glyph window at a
    // zoom of 16 with its cursor on the top left cell.
    void OpenWith(const TCellRows& Cells, const TCellRows& Other = {}) {
        TFontBuilder Font;
        Font.Height(static_cast<int>(Cells.size())).Glyph(1, RowsOfCells(Cells));
        if (!Other.empty())
            Font.Glyph(2, RowsOfCells(Other));
        OpenFont(Font);
        Window->SelectSlot(1);
        Press(Qt::Key_E);
        ASSERT_TRUE(Commands().GlyphWindow);
        Glyphs().SetZoom(16);
        Glyphs().Grid->ScrollTo(0, 0);
        Opened = MainFont;
    }

    TGlyphForm& Glyphs() { return *Commands().GlyphWindow; }
    QWidget* GridView() {
        return static_cast<QAbstractScrollArea*>(Glyphs().Grid->Handle())->viewport();
    }
    TCellRows Shown() { return RowsOfGlyph(MainFont.Letters[1]); }

    // The middle of a cell in the editor, whose cells fill its box, or in the glyph window.
    QPoint EditorPoint(TCell Cell) {
        const TLetter& Letter = MainFont.Letters[1];
        const int Width = 321 / Letter.Width;
        const int Height = 474 / Letter.Height;
        return {Cell.Column * Width + Width / 2, Cell.Row * Height + Height / 2};
    }
    QPoint WindowPoint(TCell Cell) {
        const int Zoom = Glyphs().Zoom();
        return {Cell.Column * Zoom + Zoom / 2 - Glyphs().Grid->ScrollX(),
                Cell.Row * Zoom + Zoom / 2 - Glyphs().Grid->ScrollY()};
    }

    // Presses on the first cell, moves through the others with the button held and lets it go on
    // the last, in the editor or the glyph window.
    void DragThrough(TDrawnIn Way, const std::vector<TCell>& Cells,
                     Qt::MouseButton Button = Qt::LeftButton) {
        if (Way == TDrawnIn::EditorMouse) {
            std::vector<QPoint> Points;
            for (const TCell Cell : Cells)
                Points.push_back(EditorPoint(Cell));
            Drag(Window->PaintBox_editchar, Points, Button);
            return;
        }
        QWidget* View = GridView();
        QTest::mousePress(View, Button, {}, WindowPoint(Cells.front()));
        for (std::size_t Index = 1; Index < Cells.size(); ++Index)
            QTest::mouseMove(View, WindowPoint(Cells[Index]));
        QTest::mouseRelease(View, Button, {}, WindowPoint(Cells.back()));
    }

    // A key pressed and let go in the glyph window's grid, as the keyboard sends it.
    void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        for (const QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent Event(Type, Pressed, Modifiers);
            QApplication::sendEvent(Glyphs().Grid->Handle(), &Event);
        }
    }

    // The cursor moved to a cell with the arrows.
    void CursorTo(TCell Cell) {
        const TCell From = Glyphs().Cursor();
        for (int Step = From.Column; Step < Cell.Column; ++Step)
            Key(Qt::Key_Right);
        for (int Step = From.Column; Step > Cell.Column; --Step)
            Key(Qt::Key_Left);
        for (int Step = From.Row; Step < Cell.Row; ++Step)
            Key(Qt::Key_Down);
        for (int Step = From.Row; Step > Cell.Row; --Step)
            Key(Qt::Key_Up);
        ASSERT_EQ(Glyphs().Cursor(), Cell);
    }

    // Enter on each cell in turn, the cursor moved there with the arrows.
    void EnterThrough(const std::vector<TCell>& Cells) {
        for (std::size_t Index = 0; Index < Cells.size(); ++Index) {
            CursorTo(Cells[Index]);
            if (Index == 0 || Index + 1 == Cells.size())
                Key(Qt::Key_Return);
        }
    }

    // The way a test draws: a drag through the cells, or Enter on the first and on the last.
    void DrawThrough(TDrawnIn Way, const std::vector<TCell>& Cells) {
        if (Way == TDrawnIn::WindowKeys)
            EnterThrough(Cells);
        else
            DragThrough(Way, Cells);
    }

    // The drawing undone, and made again, each in one step.
    void ExpectOneStep(const TCellRows& Drawn) {
        Press(Qt::Key_Z);
        EXPECT_EQ(MainFont, Opened) << "one undo takes it all back";
        Press(Qt::Key_Y);
        EXPECT_EQ(Shown(), Drawn) << "redo makes it again";
        EXPECT_TRUE(Consistent(MainFont));
    }

    Ttipofont1 Opened;
};
