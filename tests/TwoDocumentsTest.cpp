// Two documents in one program, each with a glyph window and a font table of its own: whatever a
// window of one does (an edit, a selection, an undo) reaches that document and its views alone.

#include "editor/document/FontDocument.h"
#include "editor/views/FontTableForm.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/StatusLine.h"
#include "font/FontReader.h"
#include "tests/support/EditorFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <memory>

namespace {

// A document's glyph window and font table, shown.
struct TViews {
    explicit TViews(TFontDocument& Document)
        : Glyphs(std::make_unique<TGlyphForm>(Document)),
          Table(std::make_unique<TFontTableForm>(Document)) {
        Glyphs->Show();
        Table->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Glyphs->Handle()));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Table->Handle()));
    }

    // A key as the keyboard sends it to the glyph window's pixels: pressed and let go.
    void Key(Qt::Key Pressed) {
        for (const QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent Event(Type, Pressed, Qt::NoModifier);
            QApplication::sendEvent(Glyphs->Grid->Handle(), &Event);
        }
    }

    // A click on a slot of the font table, Shift held when Extend.
    void ClickSlot(const TFontDocument& Document, int Slot, bool Extend = false) {
        const TRect Cell = TableCellOf(TableLayoutOf(Document.Font, Table->Zoom()), Slot);
        Table->Table->ScrollToShow(Cell);
        QWidget* View = static_cast<QAbstractScrollArea*>(Table->Table->Handle())->viewport();
        QTest::mouseClick(View, Qt::LeftButton, Extend ? Qt::ShiftModifier : Qt::NoModifier,
                          QPoint((Cell.Left + Cell.Right) / 2 - Table->Table->ScrollX(),
                                 (Cell.Top + Cell.Bottom) / 2 - Table->Table->ScrollY()));
    }

    std::unique_ptr<TGlyphForm> Glyphs;
    std::unique_ptr<TFontTableForm> Table;
};

class TwoDocuments : public EditorTest {
protected:
    TwoDocuments() {
        OpenFont(TFontBuilder().Height(2).Glyph(3, {{0, 0}, {0, 0}}).Glyph(4, {{1}, {1}}),
                 "main.ff1");
        Ttipofont1 Font;
        LoadFont(Folder.Write("second.ff1", TFontBuilder()
                                                .Height(3)
                                                .Glyph(3, {{2, 2, 2}, {0, 0, 0}, {0, 0, 0}})
                                                .Glyph(9, {{3}, {3}, {3}})
                                                .Build()),
                 Font);
        Second.ReplaceFont(std::move(Font), Folder.PathOf("second.ff1"), false, -1);
        Main = std::make_unique<TViews>(MainDocument);
        Other = std::make_unique<TViews>(Second);
    }

    ~TwoDocuments() override {
        Other.reset();
        Main.reset();
    }

    TFontDocument Second;
    std::unique_ptr<TViews> Main;
    std::unique_ptr<TViews> Other;
};

TEST_F(TwoDocuments, EachWindowEditsSelectsAndUndoesInItsOwnDocument) {
    const Ttipofont1 MainOpened = MainFont;
    const Ttipofont1 SecondOpened = Second.Font;

    // Each table selects in its own document; the other document's slot and range stay.
    Main->ClickSlot(MainDocument, 3);
    Other->ClickSlot(Second, 3);
    Other->ClickSlot(Second, 9, true);
    EXPECT_EQ(SelectedGlyph, 3);
    EXPECT_EQ(MainDocument.RangeCount(), 1);
    EXPECT_EQ(Second.SelectedSlot, 9);
    EXPECT_EQ(Second.RangeCount(), 7);
    EXPECT_EQ(Main->Glyphs->Caption(), "Glyph window: slot 3");
    EXPECT_EQ(Other->Glyphs->Caption(), "Glyph window: slot 9");
    EXPECT_EQ(Main->Table->Status->Text(TStatusLine::Range), "");
    EXPECT_EQ(Other->Table->Status->Text(TStatusLine::Range), "7 slots selected");
    EXPECT_EQ(Other->Table->Status->Text(TStatusLine::File), "second.ff1");

    // Each glyph window edits its own document's glyph, through its own pen and history.
    Other->Key(Qt::Key_1);
    Main->Key(Qt::Key_Right);
    Main->Key(Qt::Key_2);
    EXPECT_EQ(Second.Font.Letters[9].Code(0, 0), 1);
    EXPECT_EQ(MainFont.Letters[3].Code(1, 0), 2);
    EXPECT_EQ(MainFont.Letters[9], MainOpened.Letters[9]);
    EXPECT_EQ(Second.Font.Letters[3], SecondOpened.Letters[3]);
    EXPECT_EQ(Other->Table->Status->Text(TStatusLine::File), "second.ff1*");
    EXPECT_EQ(Commands().Status->Text(TStatusLine::File), "main.ff1*");

    // The designed window's editor shows the main document, whatever the other does.
    Click(Window->PaintBox_editchar, 5, 5);
    EXPECT_EQ(MainFont.Letters[3].Code(0, 0), 1);
    EXPECT_EQ(Second.Font.Letters[3], SecondOpened.Letters[3]);

    // Undo takes back the last step of its own document only.
    Second.Undo();
    EXPECT_EQ(Second.Font, SecondOpened);
    EXPECT_FALSE(Second.History.CanUndo());
    EXPECT_FALSE(Second.History.Modified());
    EXPECT_EQ(MainFont.Letters[3].Code(0, 0), 1) << "the main document kept its click";
    Item("Edit", "Undo")->Click();
    Item("Edit", "Undo")->Click();
    EXPECT_EQ(MainFont, MainOpened);
    EXPECT_EQ(Second.Font, SecondOpened);
    EXPECT_EQ(Other->Glyphs->Caption(), "Glyph window: slot 9") << "the main undo selects there";
    EXPECT_EQ(Second.RangeCount(), 7);
}

// The Draw menu chooses the pen of the window's document; another document draws with its own.
TEST_F(TwoDocuments, ThePenIsEachDocumentsOwn) {
    Other->ClickSlot(Second, 9);
    Press(Qt::Key_3);
    EXPECT_EQ(MainDocument.PenKind, TPenKind::Silver);
    EXPECT_EQ(Second.PenKind, TPenKind::Toggle);
    QTest::mouseClick(static_cast<QAbstractScrollArea*>(Other->Glyphs->Grid->Handle())->viewport(),
                      Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Second.Font.Letters[9].Code(0, 0), 0) << "toggled, not set silver";
}

} // namespace
