// View > Reference in the glyph window, through the real windows: another slot of the font, the
// same slot of another font file of any kind that is read, or the selected character drawn from an
// installed typeface, drawn faintly under the empty cells to trace over; moved with Alt and the
// arrows; told in the status bar; never part of the font, so never in a saved file.

#include "editor/views/StatusLine.h"
#include "font/FontReader.h"
#include "font/SlotCharacter.h"
#include "interchange/FileFormats.h"
#include "interchange/formats/text/TextFormat.h"
#include "tests/support/DrawingFixture.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// A reference's white, faint under an empty cell.
constexpr TColor FaintWhite = 0x3C5A80;

class GlyphReference : public DrawingTest {
protected:
    // View > Reference... answered with Values: what to draw, the slot, the typeface.
    void ChooseReference(std::vector<int> Values, const std::string& FileName = "") {
        Glyphs().ReferenceDialog->Chooser = [FileName](std::string& Name) {
            Name = FileName;
            return !FileName.empty();
        };
        TQueryAnswerer Answers(std::move(Values));
        Glyphs().Menu->Find("View")->Find("Reference...")->Click();
    }

    // The colour the glyph window shows in the middle of a cell.
    TColor ShownAt(TCell Cell) {
        Glyphs().Grid->Repaint();
        const QPoint At = WindowPoint(Cell);
        return Glyphs().Grid->Canvas->Pixels(At.x(), At.y());
    }

    // Which cells of slot 1 show the reference's faint white.
    TCellRows Faint() {
        TCellRows Rows = Shown();
        for (int Row = 0; Row < static_cast<int>(Rows.size()); ++Row)
            for (int Column = 0; Column < static_cast<int>(Rows[Row].size()); ++Column)
                Rows[Row][Column] = ShownAt({Column, Row}) == FaintWhite ? 'r' : '.';
        return Rows;
    }

    std::string Said() { return Glyphs().Status->Text(TStatusLine::Reference); }
};

const TCellRows Empty = {"....", "....", "...."};
const TCellRows Stem = {".W..", ".W..", ".W.."};

// Another slot of the font, drawn under the empty cells only, moved with Alt and the arrows; it
// shows that slot as it stands.
TEST_F(GlyphReference, ASlotOfTheFontIsDrawnUnderTheEmptyCells) {
    OpenWith({"....", "..S.", "...."}, Stem);
    ChooseReference({1, 2});
    EXPECT_EQ(Faint(), (TCellRows{".r..", ".r..", ".r.."}));
    EXPECT_EQ(Said(), "Under: slot 2 \"" + SlotCharacter(2) + "\"");
    Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Faint(), (TCellRows{"..r.", "....", "..r."})) << "the glyph's own cell covers it";
    EXPECT_EQ(Said(), "Under: slot 2 \"" + SlotCharacter(2) + "\" at 1,0");
    EXPECT_EQ(MainFont, Opened) << "the reference is no part of the font";
    // The other slot edited, the reference shows it as it stands.
    Window->SelectSlot(2);
    Key(Qt::Key_Space);
    Window->SelectSlot(1);
    EXPECT_EQ(Faint(), (TCellRows{".rr.", "....", "..r."})) << "pixel (0, 0) of slot 2 toggled";
    ChooseReference({0});
    EXPECT_EQ(Faint(), (TCellRows{"....", "....", "...."}));
    EXPECT_EQ(Said(), "");
}

// The same slot of another font, read from a file of any kind that File > Open reads, follows the
// selection; a slot the other font has no glyph in shows nothing, and the status bar says so.
TEST_F(GlyphReference, TheSameSlotOfAFontFileFollowsTheSelection) {
    Ttipofont1 Other = EmptyFont(3);
    PlaceGlyph(Other, 1, GlyphOf(RowsOfCells({"W...", "W...", "W..."})));
    PlaceGlyph(Other, 2, GlyphOf(RowsOfCells({"...W", "...W", "...W"})));
    const std::string Written = FontText(Other);
    const std::string TextFile = Folder.Write("other.txt", TBytes(Written.begin(), Written.end()));
    OpenWith(Empty, Empty);
    ChooseReference({2}, TextFile);
    EXPECT_EQ(Faint(), (TCellRows{"r...", "r...", "r..."}));
    EXPECT_EQ(Said(), "Under: other.txt");
    Press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(Faint(), (TCellRows{"...r", "...r", "...r"}));
    Press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(Said(), "Under: other.txt, no glyph in this slot");
    // A file that is no font is refused with its reader's message; the reference stays.
    Press(Qt::Key_PageUp, Qt::NoModifier);
    const std::string Broken = Folder.Write("broken.bdf", TBytes{'n', 'o'});
    TMessageCatcher Catcher;
    ChooseReference({2}, Broken);
    EXPECT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Said(), "Under: other.txt");
}

// The selected slot's character drawn from an installed typeface, no higher than the font.
TEST_F(GlyphReference, ATypefaceDrawsTheSelectedCharacter) {
    OpenWith(TCellRows(12, std::string(8, '.')));
    OpenFont(
        TFontBuilder().Height(12).Glyph(SlotOfCode('I'), TRows(12, std::vector<std::uint8_t>(8))));
    Window->SelectSlot(SlotOfCode('I'));
    Opened = MainFont;
    ChooseReference({3});
    const std::string Told = Said();
    EXPECT_EQ(Told.rfind("Under: ", 0), 0u) << Told;
    EXPECT_NE(Told.find(" px"), std::string::npos) << Told;
    int Inked = 0;
    for (int Row = 0; Row < 12; ++Row)
        for (int Column = 0; Column < 8; ++Column)
            Inked += ShownAt({Column, Row}) != clBlack;
    EXPECT_GE(Inked, 4) << "the stem of the I, faint";
    EXPECT_EQ(MainFont, Opened);
}

// What is traced over the reference is the glyph's, and the reference is in no saved file.
TEST_F(GlyphReference, TracingKeepsOnlyWhatIsDrawnAndTheReferenceIsNeverSaved) {
    OpenWith(Empty, Stem);
    ChooseReference({1, 2});
    Key(Qt::Key_L);
    EnterThrough({{1, 0}, {1, 2}});
    EXPECT_EQ(Shown(), Stem);
    Press(Qt::Key_S);
    Ttipofont1 Saved;
    LoadFont(Folder.PathOf("font.ff1"), Saved);
    EXPECT_EQ(Saved.Letters, MainFont.Letters);
    EXPECT_EQ(RowsOfGlyph(Saved.Letters[1]), Stem);
    EXPECT_EQ(RowsOfGlyph(Saved.Letters[2]), Stem);
}

} // namespace

namespace {

// Beside everything else the glyph window's status bar tells, what the reference shows is told
// whole at the window's default size.
TEST_F(GlyphReference, TheStatusBarSaysItWithoutCuttingAPanel) {
    Ttipofont1 Other = EmptyFont(3);
    PlaceGlyph(Other, 1, GlyphOf(RowsOfCells({"W...", "W...", "W..."})));
    const std::string Written = FontText(Other);
    const std::string File = Folder.Write("Serif-17.txt", TBytes(Written.begin(), Written.end()));
    OpenWith(Empty, Empty);
    Window->SelectSlot(127);
    Window->SelectSlot(1);
    ChooseReference({2}, File);
    for (int Step = 0; Step < 10; ++Step) {
        Key(Qt::Key_Left, Qt::AltModifier);
        Key(Qt::Key_Up, Qt::AltModifier);
    }
    QTest::mouseMove(GridView(), QPoint(5, 5));
    ASSERT_EQ(Said(), "Under: Serif-17.txt at -10,-10");
    QApplication::processEvents();
    const auto* Bar = Glyphs().Handle()->findChild<QStatusBar*>();
    ASSERT_NE(Bar, nullptr);
    for (const QLabel* Panel : Bar->findChildren<QLabel*>()) {
        if (!Panel->text().isEmpty()) {
            EXPECT_GE(Panel->visibleRegion().boundingRect().width(),
                      Panel->fontMetrics().horizontalAdvance(Panel->text()))
                << Panel->text().toStdString();
        }
    }
}

} // namespace
