// The font table through the real windows: its selection, shared with the editor's window, ranges
// of slots that the Glyph menu's commands change as one step, and fonts dropped onto the windows.

#include "edit/FontChanges.h"
#include "editor/dialogs/ImportGlyphsForm.h"
#include "editor/views/FontTableForm.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/StatusLine.h"
#include "interchange/FileFormats.h"
#include "interchange/formats/text/TextFormat.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>
#include <functional>
#include <set>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// Two rows high: slots 2, 3, 5 and 20 hold glyphs, slot 4 is empty.
TFontBuilder SmallFont() {
    return TFontBuilder()
        .Height(2)
        .Glyph(2, {{1, 2, 3}, {0, 3, 2}})
        .Glyph(3, {{1}, {2}})
        .Glyph(5, {{2, 2}, {0, 1}})
        .Glyph(20, {{3, 0, 0, 1}, {0, 1, 2, 0}});
}

class FontTable : public EditorTest {
protected:
    void OpenAndShow(const TFontBuilder& Font = SmallFont()) {
        OpenFont(Font);
        Press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(Commands().FontTable);
        ASSERT_TRUE(Table().Visible());
    }

    TFontTableForm& Table() { return *Commands().FontTable; }
    QWidget* View() {
        return static_cast<QAbstractScrollArea*>(Table().Table->Handle())->viewport();
    }

    // The middle of a slot's cell as the table's view shows it, scrolled into view first.
    QPoint PointOf(int Slot) {
        const TRect Cell = TableCellOf(TableLayoutOf(MainFont, Table().Zoom()), Slot);
        Table().Table->ScrollToShow(Cell);
        return {(Cell.Left + Cell.Right) / 2 - Table().Table->ScrollX(),
                (Cell.Top + Cell.Bottom) / 2 - Table().Table->ScrollY()};
    }

    void ClickSlot(int Slot, Qt::KeyboardModifiers Modifiers = None) {
        QTest::mouseClick(View(), Qt::LeftButton, Modifiers, PointOf(Slot));
    }

    // A key as the keyboard sends it to the table: pressed and let go.
    void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = None) {
        for (const QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent Event(Type, Pressed, Modifiers);
            QApplication::sendEvent(Table().Table->Handle(), &Event);
        }
    }

    // Selects the slots from First to Last, a click and a Shift+click.
    void SelectRange(int First, int Last) {
        ClickSlot(First);
        ClickSlot(Last, Shift);
    }

    std::set<int> Selected() {
        std::set<int> Slots;
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            if (MainDocument.Range()[Slot])
                Slots.insert(Slot);
        return Slots;
    }

    std::string RangeText() { return Commands().Status->Text(TStatusLine::Range); }

    ~FontTable() override { Commands().FontTable.reset(); }
};

// What the user does in the table: a key, or a click on a slot, with modifiers.
struct TTableAction {
    bool IsClick;
    int KeyOrSlot;
    Qt::KeyboardModifiers Modifiers;
};

TTableAction Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = None) {
    return {false, Key, Modifiers};
}

TTableAction ClickOn(int Slot, Qt::KeyboardModifiers Modifiers = None) {
    return {true, Slot, Modifiers};
}

struct TSelectionCase {
    const char* Name;
    // Clicked first.
    int Start;
    std::vector<TTableAction> Actions;
    std::set<int> Selected;
    int Current;
};

std::set<int> Slots(int First, int Last) {
    std::set<int> Range;
    for (int Slot = First; Slot <= Last; ++Slot)
        Range.insert(Slot);
    return Range;
}

const TSelectionCase SelectionCases[] = {
    {"RightMovesOneSlot", 5, {Press(Qt::Key_Right)}, {6}, 6},
    {"RightAtARowsEndGoesOnToTheNextRow", 15, {Press(Qt::Key_Right)}, {16}, 16},
    {"LeftAtTheFirstSlotStays", 0, {Press(Qt::Key_Left)}, {0}, 0},
    {"UpGoesBackARow", 20, {Press(Qt::Key_Up)}, {4}, 4},
    {"UpInTheFirstRowStays", 3, {Press(Qt::Key_Up)}, {3}, 3},
    {"DownInTheLastRowStays", 120, {Press(Qt::Key_Down)}, {120}, 120},
    {"ShiftRightExtendsFromTheAnchor",
     5,
     {Press(Qt::Key_Right, Shift), Press(Qt::Key_Right, Shift)},
     {5, 6, 7},
     7},
    {"ShiftDownRunsAcrossTheRow", 14, {Press(Qt::Key_Down, Shift)}, Slots(14, 30), 30},
    {"ShiftBackPastTheAnchor",
     10,
     {Press(Qt::Key_Right, Shift), Press(Qt::Key_Left, Shift), Press(Qt::Key_Left, Shift)},
     {9, 10},
     9},
    {"AnArrowAloneDropsTheRange", 5, {Press(Qt::Key_Right, Shift), Press(Qt::Key_Right)}, {7}, 7},
    {"ShiftClickExtendsFromTheAnchor", 3, {ClickOn(20, Shift)}, Slots(3, 20), 20},
    {"ShiftClickAgainMovesTheEndNotTheAnchor",
     3,
     {ClickOn(20, Shift), ClickOn(1, Shift)},
     {1, 2, 3},
     1},
    {"CtrlClickAddsASlot", 3, {ClickOn(7, Ctrl)}, {3, 7}, 7},
    {"CtrlClickTakesASelectedSlotOut",
     3,
     {ClickOn(7, Ctrl), ClickOn(9, Ctrl), ClickOn(7, Ctrl)},
     {3, 9},
     9},
    {"TakingTheCurrentSlotOutMovesToTheNextSelected",
     9,
     {ClickOn(3, Ctrl), ClickOn(5, Ctrl), ClickOn(5, Ctrl)},
     {3, 9},
     9},
    {"TakingTheLastCurrentSlotOutMovesBack", 3, {ClickOn(7, Ctrl), ClickOn(7, Ctrl)}, {3}, 3},
    {"TheOnlySlotStaysSelected", 3, {ClickOn(3, Ctrl)}, {3}, 3},
    {"CtrlClickMovesTheAnchor", 3, {ClickOn(7, Ctrl), Press(Qt::Key_Right, Shift)}, {7, 8}, 8},
    {"AClickAloneSelectsOneSlot", 3, {ClickOn(20, Shift), ClickOn(40)}, {40}, 40},
};

class FontTableSelection : public FontTable,
                           public ::testing::WithParamInterface<TSelectionCase> {};

// Whatever the table selects, the editor's window shows its current slot and the status bars
// count the range.
TEST_P(FontTableSelection, SelectsSlotsAndTheEditorFollows) {
    OpenAndShow();
    ClickSlot(GetParam().Start);
    for (const TTableAction& Action : GetParam().Actions) {
        if (Action.IsClick)
            ClickSlot(Action.KeyOrSlot, Action.Modifiers);
        else
            Key(static_cast<Qt::Key>(Action.KeyOrSlot), Action.Modifiers);
    }
    EXPECT_EQ(Selected(), GetParam().Selected);
    EXPECT_EQ(SelectedGlyph, GetParam().Current);
    const TLetter& Letter = MainFont.Letters[GetParam().Current];
    EXPECT_EQ(Window->edWidth->Text(), std::to_string(Letter.Width));
    const std::size_t Count = GetParam().Selected.size();
    EXPECT_EQ(RangeText(), Count > 1 ? std::to_string(Count) + " slots selected" : "");
    EXPECT_EQ(Table().Status->Text(TStatusLine::Range), RangeText());
}

INSTANTIATE_TEST_SUITE_P(Cases, FontTableSelection, ::testing::ValuesIn(SelectionCases), CaseName);

// Every other way of selecting moves the highlight to that slot alone.
enum class TWay { Pick, NextSlot, CharacterBox, Undo, GlyphWindow };

struct TFollowCase {
    const char* Name;
    TWay Way;
    int Slot;
};

const TFollowCase FollowCases[] = {
    {"PickInTheOverview", TWay::Pick, 3},
    {"NextSlot", TWay::NextSlot, 6},
    {"CharacterBox", TWay::CharacterBox, 66},
    {"UndoSelectsTheSlotItChanged", TWay::Undo, 20},
    {"PageDownInTheGlyphWindow", TWay::GlyphWindow, 6},
};

class FontTableFollow : public FontTable, public ::testing::WithParamInterface<TFollowCase> {};

TEST_P(FontTableFollow, TheHighlightFollowsEveryOtherWayOfSelecting) {
    OpenAndShow(SmallFont().Glyph(66, {{1}, {1}}));
    ClickSlot(20);
    Item("Glyph", "Clear")->Click();
    SelectRange(4, 5);
    switch (GetParam().Way) {
    case TWay::Pick:
        Click(Window->PaintBox, 3 * (MainFont.MaxWidth + 1) + 1, 0);
        break;
    case TWay::NextSlot:
        Item("Glyph", "Next slot")->Click();
        break;
    case TWay::CharacterBox:
        TypeText(Window->Edit1->Handle(), "A");
        break;
    case TWay::Undo:
        Item("Edit", "Undo")->Click();
        break;
    case TWay::GlyphWindow:
        Item("View", "Glyph window")->Click();
        QTest::keyClick(Commands().GlyphWindow->Grid->Handle(), Qt::Key_PageDown);
        break;
    }
    EXPECT_EQ(SelectedGlyph, GetParam().Slot);
    EXPECT_EQ(Selected(), std::set<int>{GetParam().Slot});
    EXPECT_EQ(RangeText(), "");
    Commands().GlyphWindow.reset();
}

INSTANTIATE_TEST_SUITE_P(Ways, FontTableFollow, ::testing::ValuesIn(FollowCases), CaseName);

// Each command of the Glyph menu over slots 2 to 5: the glyphs it makes (an empty slot stays
// empty but for New glyph), all one step that undo takes back exactly.
struct TBatchCase {
    const char* Name;
    const char* Caption;
    std::vector<int> Answers;
    std::function<TLetter(const TLetter&)> Expected;
};

const TBatchCase BatchCases[] = {
    {"NewGlyph",
     "New glyph...",
     {4},
     [](const TLetter& Letter) { return Letter.Present ? Letter : NewGlyph(4, 2); }},
    {"DeleteGlyph", "Delete glyph", {}, [](const TLetter&) { return TLetter{}; }},
    {"Clear", "Clear", {}, Cleared},
    {"SetWidth", "Set width...", {6}, [](const TLetter& Letter) { return WithWidth(Letter, 6); }},
    {"ShiftLeft", "Shift left", {}, [](const TLetter& Letter) { return Shifted(Letter, -1, 0); }},
    {"ShiftRight", "Shift right", {}, [](const TLetter& Letter) { return Shifted(Letter, 1, 0); }},
    {"ShiftUp", "Shift up", {}, [](const TLetter& Letter) { return Shifted(Letter, 0, -1); }},
    {"ShiftDown", "Shift down", {}, [](const TLetter& Letter) { return Shifted(Letter, 0, 1); }},
    {"FlipHorizontally", "Flip horizontally", {}, FlippedHorizontally},
    {"FlipVertically", "Flip vertically", {}, FlippedVertically},
};

class FontTableBatch : public FontTable, public ::testing::WithParamInterface<TBatchCase> {};

TEST_P(FontTableBatch, ChangesEverySelectedSlotAsOneStep) {
    OpenAndShow();
    SelectRange(2, 5);
    const Ttipofont1 Opened = MainFont;
    TQueryAnswerer Answers(GetParam().Answers);
    Item("Glyph", GetParam().Caption)->Click();
    EXPECT_EQ(Answers.Asked.size(), GetParam().Answers.empty() ? 0u : 1u);
    // New glyph fills the empty slot of the range; the others change the glyphs there.
    const bool Making = std::string(GetParam().Caption) == "New glyph...";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const bool InRange = Slot >= 2 && Slot <= 5;
        const TLetter& Before = Opened.Letters[Slot];
        const TLetter Expected =
            InRange && (Before.Present || Making) ? GetParam().Expected(Before) : Before;
        EXPECT_EQ(MainFont.Letters[Slot], Expected) << "slot " << Slot;
    }
    EXPECT_TRUE(Consistent(MainFont));
    EXPECT_EQ(Selected(), Slots(2, 5)) << "the range stays for the next command";
    Item("Edit", "Undo")->Click();
    EXPECT_EQ(MainFont, Opened);
    EXPECT_FALSE(EditHistory.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Commands, FontTableBatch, ::testing::ValuesIn(BatchCases), CaseName);

// The items say how many glyphs they will change, and the width dialog too; an item that would
// change nothing is disabled.
TEST_F(FontTable, TheCommandsSayHowManyGlyphsTheyChange) {
    OpenAndShow();
    EXPECT_EQ(Item("Glyph", "Clear")->Caption(), "C&lear");
    SelectRange(2, 3);
    EXPECT_EQ(Item("Glyph", "New glyph...")->Caption(), "&New glyph... (0 empty slots)");
    EXPECT_FALSE(Item("Glyph", "New glyph...")->Enabled());
    EXPECT_TRUE(Item("Glyph", "Clear")->Enabled());
    SelectRange(2, 5);
    EXPECT_TRUE(Item("Glyph", "New glyph...")->Enabled());
    EXPECT_EQ(Item("Glyph", "Clear")->Caption(), "C&lear (3 glyphs)");
    EXPECT_EQ(Item("Glyph", "New glyph...")->Caption(), "&New glyph... (1 empty slot)");
    EXPECT_EQ(Item("Glyph", "Copy")->Caption(), "&Copy (3 glyphs)");
    EXPECT_EQ(Item("Glyph", "Paste")->Caption(), "&Paste");
    TQueryAnswerer Answers({});
    Item("Glyph", "Set width...")->Click();
    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_EQ(Answers.Asked[0].Caption, "Set width of 3 glyphs");
    Item("Glyph", "Delete glyph")->Click();
    EXPECT_EQ(Item("Glyph", "Clear")->Caption(), "C&lear (0 glyphs)");
    EXPECT_FALSE(Item("Glyph", "Clear")->Enabled());
    EXPECT_EQ(Item("Glyph", "New glyph...")->Caption(), "&New glyph... (4 empty slots)");
    ClickSlot(9);
    EXPECT_EQ(Item("Glyph", "Clear")->Caption(), "C&lear");
    EXPECT_TRUE(Item("Glyph", "Clear")->Enabled());
}

// Edit > Select all selects every slot, the table's too, for a command that changes every glyph as
// one step; the selected slot stays, and a pick selects a slot alone again.
TEST_F(FontTable, SelectAllTakesEverySlotForTheNextCommand) {
    EXPECT_FALSE(Item("Edit", "Select all")->Enabled()) << "no font";
    OpenAndShow();
    const Ttipofont1 Opened = MainFont;
    ClickSlot(3);
    Press(Qt::Key_A);
    EXPECT_EQ(Selected(), Slots(0, GlyphSlots - 1));
    EXPECT_EQ(SelectedGlyph, 3);
    EXPECT_EQ(RangeText(), "128 slots selected");
    EXPECT_EQ(Item("Glyph", "Clear")->Caption(), "C&lear (4 glyphs)");
    Item("Glyph", "Flip horizontally")->Click();
    for (const int Slot : {2, 3, 5, 20})
        EXPECT_EQ(MainFont.Letters[Slot], FlippedHorizontally(Opened.Letters[Slot]));
    EXPECT_EQ(Selected(), Slots(0, GlyphSlots - 1)) << "the range stays for the next command";
    Item("Edit", "Undo")->Click();
    EXPECT_EQ(MainFont, Opened);
    Click(Window->PaintBox, 5 * (MainFont.MaxWidth + 1) + 1, 0);
    EXPECT_EQ(Selected(), std::set<int>{5});
    EXPECT_EQ(RangeText(), "");
}

// Over a range of nothing but empty slots the commands that change glyphs are disabled, and
// nothing changes.
TEST_F(FontTable, ARangeWithNoGlyphsSaysSo) {
    OpenAndShow();
    SelectRange(6, 9);
    const Ttipofont1 Opened = MainFont;
    TMessageCatcher Catcher;
    EXPECT_EQ(Item("Glyph", "Flip horizontally")->Caption(), "Flip &horizontally (0 glyphs)");
    EXPECT_FALSE(Item("Glyph", "Flip horizontally")->Enabled());
    Item("Glyph", "Flip horizontally")->Click();
    EXPECT_TRUE(Catcher.Messages.empty());
    EXPECT_EQ(MainFont, Opened);
    EXPECT_FALSE(EditHistory.CanUndo());
}

// Copy takes every glyph of the range, in the text form; pasting it starts at the selected slot,
// the glyphs as far apart as the slots their texts name.
TEST_F(FontTable, CopyTakesTheRangeAndPasteStartsAtTheSelectedSlot) {
    OpenAndShow();
    SelectRange(2, 5);
    Item("Glyph", "Copy")->Click();
    const std::string Text = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(Text, GlyphText(2, MainFont.Letters[2]) + "\n" + GlyphText(3, MainFont.Letters[3]) +
                        "\n" + GlyphText(5, MainFont.Letters[5]));
    const Ttipofont1 Copied = MainFont;
    Item("Glyph", "Delete glyph")->Click();
    ClickSlot(40);
    Item("Glyph", "Paste")->Click();
    for (const int Slot : {2, 3, 5})
        EXPECT_EQ(MainFont.Letters[Slot + 38], Copied.Letters[Slot]) << Slot;
    EXPECT_FALSE(MainFont.Letters[42].Present);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note), "Pasted 3 glyphs at slots 40 to 43");
    Item("Edit", "Undo")->Click();
    for (const int Slot : {40, 41, 43})
        EXPECT_FALSE(MainFont.Letters[Slot].Present) << "the paste was one step";
    ClickSlot(2);
    Item("Glyph", "Paste")->Click();
    EXPECT_EQ(MainFont, Copied) << "pasted where they were copied from";
}

// Glyphs whose text names no slot go to the slots from the selected one on, padded or cut to
// the font's height; too many for the slots left is refused.
TEST_F(FontTable, PastedGlyphsThatNameNoSlotGoOneAfterAnother) {
    OpenAndShow();
    ClickSlot(40);
    QGuiApplication::clipboard()->setText("slot ? - width 1\n#\nslot ? - width 2\n++\n..\n.o\n");
    Item("Glyph", "Paste")->Click();
    EXPECT_EQ(MainFont.Letters[40].Data, (TBytes{1, 0}));
    EXPECT_EQ(MainFont.Letters[41].Data, (TBytes{2, 2, 0, 0}));
    EXPECT_TRUE(Consistent(MainFont));
    ClickSlot(127);
    const Ttipofont1 Pasted = MainFont;
    TMessageCatcher Catcher;
    Item("Glyph", "Paste")->Click();
    EXPECT_EQ(Catcher.Messages, std::vector<std::string>{"The clipboard holds 2 glyphs over 2 "
                                                         "slots, more than the 1 from slot 127 "
                                                         "on."});
    EXPECT_EQ(MainFont, Pasted);
}

// A window opened after the range was selected counts it too, and the range is the document's:
// it stays when the table is gone, for the next command.
TEST_F(FontTable, EveryStatusBarCountsTheRangeAndItOutlivesTheTable) {
    OpenAndShow();
    SelectRange(3, 9);
    Item("View", "Glyph window")->Click();
    EXPECT_EQ(Commands().GlyphWindow->Status->Text(TStatusLine::Range), "7 slots selected");
    Commands().FontTable.reset();
    EXPECT_EQ(Commands().GlyphWindow->Status->Text(TStatusLine::Range), "7 slots selected");
    EXPECT_EQ(RangeText(), "7 slots selected");
    EXPECT_EQ(Commands().SlotsToChange(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    Item("View", "Font table")->Click();
    EXPECT_EQ(Selected(), Slots(3, 9));
    Commands().GlyphWindow.reset();
}

TEST_F(FontTable, ADoubleClickOpensTheGlyphWindowOnTheSlot) {
    OpenAndShow();
    // Through the window system's entry, which sends the press before the double click.
    const QPoint At = View()->mapTo(Table().Handle(), PointOf(20));
    QTest::mouseDClick(Table().Handle()->windowHandle(), Qt::LeftButton, None, At);
    ASSERT_TRUE(Commands().GlyphWindow);
    EXPECT_TRUE(Commands().GlyphWindow->Visible());
    EXPECT_EQ(Commands().GlyphWindow->Caption(), "Glyph window: slot 20");
    Commands().GlyphWindow.reset();
}

// Ctrl with =, - or the wheel zooms from 1 to 8, and the cells grow with it.
TEST_F(FontTable, ZoomsFromOneToEight) {
    OpenAndShow();
    const int Start = Table().Zoom();
    const int StartWidth = Table().Table->ContentWidth();
    Table().Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Table().Handle()));
    QTest::keyClick(Table().Table->Handle(), Qt::Key_Equal, Ctrl);
    EXPECT_EQ(Table().Zoom(), Start + 1);
    EXPECT_GE(Table().Table->ContentWidth(), StartWidth);
    for (int Step = 0; Step < 10; ++Step)
        QTest::keyClick(Table().Table->Handle(), Qt::Key_Minus, Ctrl);
    EXPECT_EQ(Table().Zoom(), 1);
    const QPointF Middle(20, 20);
    for (int Step = 0; Step < 10; ++Step) {
        QWheelEvent Wheel(Middle, View()->mapToGlobal(Middle), {}, {0, 120}, Qt::NoButton, Ctrl,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &Wheel);
    }
    EXPECT_EQ(Table().Zoom(), 8);
    EXPECT_EQ(Table().Table->ContentWidth(), TableLayoutOf(MainFont, 8).Width());
}

// The glyph the table shows changes with an edit anywhere.
TEST_F(FontTable, AnEditShowsInTheTableAtOnce) {
    OpenAndShow();
    ClickSlot(2);
    Click(Window->PaintBox_editchar, 10, 10);
    ASSERT_EQ(MainFont.Letters[2].Code(0, 0), 0);
    Table().Table->Repaint();
    const TRect Glyph =
        TableGlyphOf(TableLayoutOf(MainFont, Table().Zoom()), 2, MainFont.Letters[2]);
    EXPECT_EQ(Table().Table->Canvas->Pixels(Glyph.Left - Table().Table->ScrollX(),
                                            Glyph.Top - Table().Table->ScrollY()),
              clBlack);
}

// File > Export selection writes the selected glyphs alone; the font and its file stay.
TEST_F(FontTable, ExportSelectionWritesTheSelectedGlyphsAlone) {
    OpenAndShow();
    SelectRange(3, 5);
    const Ttipofont1 Opened = MainFont;
    for (const char* Name : {"part.ff1", "part.bdf"}) {
        Commands().ExportDialog->Chooser = [this, Name](std::string& FileName, int&) {
            FileName = Folder.PathOf(Name);
            return true;
        };
        Item("File", "Export selection...")->Click();
        const Ttipofont1 Part = ReadFontFile(Folder.PathOf(Name));
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            EXPECT_EQ(Part.Letters[Slot].Present, Slot == 3 || Slot == 5) << Name << " " << Slot;
        EXPECT_EQ(Part.Letters[5], Opened.Letters[5]) << Name;
    }
    EXPECT_EQ(MainFont, Opened);
    EXPECT_EQ(FontFileName, Folder.PathOf("font.ff1"));
    EXPECT_FALSE(EditHistory.Modified());
}

// Drags the files over the window and drops them; false when the window refused the drag.
bool DropFiles(TForm& Form, const std::vector<std::string>& Paths) {
    QMimeData Data;
    QList<QUrl> Urls;
    for (const std::string& Path : Paths)
        Urls.append(QUrl::fromLocalFile(QString::fromStdString(Path)));
    Data.setUrls(Urls);
    QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.Handle(), &Enter);
    if (!Enter.isAccepted())
        return false;
    QDropEvent Dropped(QPointF(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.Handle(), &Dropped);
    return true;
}

// Drops, as the window system delivers them.
enum class TTarget { MainWindow, GlyphWindow, FontTable };

struct TDropCase {
    const char* Name;
    TTarget Target;
    // The files dropped, in the test's folder.
    std::vector<std::string> Files;
    // Unsaved edits before the drop, and what the guard is answered.
    bool Edited;
    TMsgDlgBtn Answer;
    // The slot 7 glyph of the dropped font is there after the drop.
    bool Opened;
    const char* Message;
};

const TDropCase DropCases[] = {
    {"Ff1OnTheMainWindow",
     TTarget::MainWindow,
     {"drop.ff1"},
     false,
     TMsgDlgBtn::mbCancel,
     true,
     ""},
    {"BdfOnTheGlyphWindow",
     TTarget::GlyphWindow,
     {"drop.bdf"},
     false,
     TMsgDlgBtn::mbCancel,
     true,
     ""},
    {"TextOnTheTable", TTarget::FontTable, {"drop.txt"}, false, TMsgDlgBtn::mbCancel, true, ""},
    {"WithEditsDiscarded",
     TTarget::MainWindow,
     {"drop.ff1"},
     true,
     TMsgDlgBtn::mbDiscard,
     true,
     ""},
    {"WithEditsCancelled", TTarget::FontTable, {"drop.bdf"}, true, TMsgDlgBtn::mbCancel, false, ""},
    {"ANonFontIsRefused",
     TTarget::MainWindow,
     {"notes.gif"},
     false,
     TMsgDlgBtn::mbCancel,
     false,
     "PSF (.psf, .psf.gz, .psfu, .psfu.gz) or PNG sheet (.png) file."},
    {"TwoFilesAreRefused",
     TTarget::FontTable,
     {"drop.ff1", "drop.bdf"},
     false,
     TMsgDlgBtn::mbCancel,
     false,
     "Drop one font at a time: 2 files were dropped."},
};

class FontTableDrop : public FontTable, public ::testing::WithParamInterface<TDropCase> {
protected:
    // Writes the dropped font in every form, and a file that is no font.
    void WriteDroppedFiles() {
        Folder.Write("drop.ff1", TFontBuilder().Height(2).Glyph(7, {{3, 3}, {1, 1}}).Build());
        Dropped = ReadFontFile(Folder.PathOf("drop.ff1"));
        WriteFontFile(Folder.PathOf("drop.bdf"), Dropped);
        WriteFontFile(Folder.PathOf("drop.txt"), Dropped);
        Folder.Write("notes.png", {0x89, 'P', 'N', 'G'});
    }

    TForm& Target() {
        switch (GetParam().Target) {
        case TTarget::GlyphWindow:
            Item("View", "Glyph window")->Click();
            return *Commands().GlyphWindow;
        case TTarget::FontTable:
            return Table();
        default:
            return *Window;
        }
    }

    Ttipofont1 Dropped;
};

TEST_P(FontTableDrop, OpensAFontThroughTheGuardOrSaysWhyNot) {
    WriteDroppedFiles();
    OpenAndShow();
    if (GetParam().Edited) {
        ClickSlot(2);
        Item("Glyph", "Clear")->Click();
    }
    const Ttipofont1 Before = MainFont;
    std::vector<std::string> Paths;
    for (const std::string& Name : GetParam().Files)
        Paths.push_back(Folder.PathOf(Name));
    TQuestionAnswerer Answers(GetParam().Answer);
    TMessageCatcher Catcher;
    TakePreviews();
    ASSERT_TRUE(DropFiles(Target(), Paths));
    EXPECT_EQ(Answers.Questions.size(), GetParam().Edited ? 1u : 0u);
    if (GetParam().Opened) {
        EXPECT_EQ(MainFont.Letters[7], Dropped.Letters[7]);
        EXPECT_FALSE(MainFont.Letters[2].Present);
        const bool Ff1 = Paths.front().ends_with(".ff1");
        EXPECT_EQ(FontFileName, Ff1 ? Paths.front() : Folder.PathOf("drop.ff1"));
        EXPECT_EQ(EditHistory.Modified(), !Ff1) << "an imported font is not saved yet";
    } else {
        EXPECT_EQ(MainFont, Before);
    }
    if (*GetParam().Message == '\0') {
        EXPECT_TRUE(Catcher.Messages.empty());
    } else {
        ASSERT_EQ(Catcher.Messages.size(), 1u);
        EXPECT_TRUE(Catcher.Messages[0].ends_with(GetParam().Message)) << Catcher.Messages[0];
    }
    Commands().GlyphWindow.reset();
}

INSTANTIATE_TEST_SUITE_P(Files, FontTableDrop, ::testing::ValuesIn(DropCases), CaseName);

// Text dragged from an editor is no file, and the window does not take it.
TEST_F(FontTable, DraggedTextIsNotTaken) {
    OpenAndShow();
    QMimeData Data;
    Data.setText("slot 2 - width 1\n#\n");
    QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window->Handle(), &Enter);
    EXPECT_FALSE(Enter.isAccepted());
}

// A font dropped on the Import glyphs dialog becomes the source it imports from.
TEST_F(FontTable, AFontDroppedOnTheImportDialogIsItsSource) {
    OpenAndShow();
    const std::string First =
        Folder.Write("first.ff1", TFontBuilder().Height(2).Glyph(30, {{1}, {1}}).Build());
    Folder.Write("second.ff1", TFontBuilder().Height(2).Glyph(31, {{2, 2}, {3, 3}}).Build());
    Commands().GlyphSourceDialog->Chooser = [First](std::string& Name) {
        Name = First;
        return true;
    };
    std::string About;
    Application->ModalRunner = [&](TForm& Form) {
        auto& Dialog = static_cast<TImportGlyphsForm&>(Form);
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
        EXPECT_TRUE(DropFiles(Dialog, {Folder.PathOf("second.ff1")}));
        About = Dialog.lblAbout->Caption();
        QTest::mouseClick(Dialog.btnImport->Handle(), Qt::LeftButton);
    };
    Item("Font", "Import glyphs...")->Click();
    Application->ModalRunner = [](TForm& Form) { Form.ShowModal(); };
    EXPECT_EQ(About, "1 glyph, 2 pixels high; this font's are 2.");
    EXPECT_FALSE(MainFont.Letters[30].Present);
    EXPECT_EQ(MainFont.Letters[31].Data, (TBytes{2, 2, 3, 3}));
}

} // namespace
