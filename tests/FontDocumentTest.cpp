// The font document without any window: its selection and range, the one road that changes or
// replaces the font, and the strokes of its pens, which end before anything else changes it.

#include "editor/document/FontDocument.h"
#include "tests/support/FontBuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A document of four glyphs, 2 x 2, in slots 3 to 6, with every change its views hear of kept.
class FontDocument : public ::testing::Test {
protected:
    FontDocument() {
        Ttipofont1 Font = EmptyFont(2);
        for (int Slot = 3; Slot <= 6; ++Slot)
            PlaceGlyph(Font, Slot, GlyphOf({{0, 0}, {0, 0}}));
        Document.ReplaceFont(std::move(Font), "", false, 3);
        Document.Views.Add([this](const TFontChange& Change) { Heard.push_back(Change.Kind); });
    }

    std::vector<int> Slots() const { return Document.SlotsSelected(); }

    TFontDocument Document;
    std::vector<TFontChange::TKind> Heard;
};

TEST_F(FontDocument, ARangeFollowsTheSelectedSlotHoweverItIsSet) {
    Document.SelectOnly(3);
    Document.SelectFromAnchor(6);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 4, 5, 6}));
    // A pick of the selected slot keeps the range; a command shows its slot so.
    Document.Select(6);
    EXPECT_EQ(Document.RangeCount(), 4);
    // The window's design sets the selected slot itself: the range is that slot's alone at once,
    // before anyone is told.
    Document.SelectedSlot = 20;
    EXPECT_EQ(Document.RangeCount(), 1);
    EXPECT_EQ(Slots(), (std::vector<int>{20}));
    Document.SelectedSlot = -1;
    EXPECT_EQ(Document.RangeCount(), 0);
    Document.SelectionChanged();
    Document.SelectedSlot = 6;
    EXPECT_EQ(Slots(), (std::vector<int>{6})) << "the old range does not come back";
    Document.SelectAll();
    EXPECT_EQ(Document.RangeCount(), GlyphSlots);
    EXPECT_EQ(Document.SelectedSlot, 6);
}

struct TToggleCase {
    const char* Name;
    // Slots Ctrl+clicked after 4 to 6 was selected from 4, and what then stands.
    std::vector<int> Toggled;
    std::vector<int> Selected;
    int Current;
};

const TToggleCase ToggleCases[] = {
    {"AddsASlot", {9}, {4, 5, 6, 9}, 9},
    {"TakesOutOneBesideTheSelected", {5}, {4, 6}, 6},
    {"TheSelectedGoesToTheNextOne", {6, 4}, {5}, 5},
    {"AtTheEndToTheOneBefore", {6}, {4, 5}, 5},
    {"OneAlwaysStays", {6, 5, 4}, {4}, 4},
};

class FontDocumentToggle : public FontDocument,
                           public ::testing::WithParamInterface<TToggleCase> {};

TEST_P(FontDocumentToggle, CtrlClicksAddAndTakeOut) {
    Document.SelectOnly(4);
    Document.SelectFromAnchor(6);
    for (const int Slot : GetParam().Toggled)
        Document.ToggleInRange(Slot);
    std::vector<int> Selected;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Document.Range()[Slot])
            Selected.push_back(Slot);
    EXPECT_EQ(Selected, GetParam().Selected);
    EXPECT_EQ(Document.SelectedSlot, GetParam().Current);
}

INSTANTIATE_TEST_SUITE_P(Slots, FontDocumentToggle, ::testing::ValuesIn(ToggleCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A command, an undo and a new font each end the stroke under way first, so that the stroke is a
// step of its own and what follows never joins it.
TEST_F(FontDocument, EveryRoadEndsTheStrokeUnderWayFirst) {
    TGlyphPen Pen(Document);
    Document.PenKind = TPenKind::Grey;
    Pen.Press(TMouseButton::mbLeft, {0, 0});
    Document.Change(3, [](TEditHistory& History) { History.SetCode(3, 1, 1, 3); });
    Pen.Move(true, {1, 0});
    EXPECT_EQ(Document.Font.Letters[3].Code(1, 0), 0) << "the stroke ended with the command";
    Document.Undo();
    EXPECT_EQ(Document.Font.Letters[3].Code(1, 1), 0);
    EXPECT_EQ(Document.Font.Letters[3].Code(0, 0), 2) << "the stroke is a step of its own";
    Document.Undo();
    EXPECT_EQ(Document.Font.Letters[3].Code(0, 0), 0);

    Pen.PaintStep({1, 1});
    Document.ReplaceFont(EmptyFont(2), "", true, -1);
    EXPECT_FALSE(Document.History.CanUndo()) << "a new font starts a new history";
    Pen.PaintStep({0, 0});
    EXPECT_FALSE(Document.Font.Letters[3].Present);
}

// Two pens of one document: the second one's edit ends the first one's stroke, so the two never
// share a step.
TEST_F(FontDocument, APenEndsAnotherPensStroke) {
    TGlyphPen Mouse(Document);
    TGlyphPen Keys(Document);
    Document.PenKind = TPenKind::White;
    Mouse.Press(TMouseButton::mbLeft, {0, 0});
    Keys.Set({1, 1}, 3);
    Mouse.Move(true, {1, 0});
    EXPECT_EQ(Document.Font.Letters[3].Code(1, 0), 0) << "the mouse's stroke ended";
    Document.Undo();
    EXPECT_EQ(Document.Font.Letters[3].Code(1, 1), 0);
    EXPECT_EQ(Document.Font.Letters[3].Code(0, 0), 1);
}

// The views hear of the history through the document, whoever changed it.
TEST_F(FontDocument, TheHistoryReachesTheViewsThroughTheDocument) {
    TGlyphPen Pen(Document);
    Pen.Toggle({0, 0});
    EXPECT_EQ(Heard, (std::vector<TFontChange::TKind>{TFontChange::TKind::History,
                                                      TFontChange::TKind::Cells}));
    EXPECT_TRUE(Document.History.Modified());
}

// A font that came whole from a file of another kind is unsaved, having no FF_1 file, but holds no
// edits of its own until it is changed, and none again once the changes are taken back; a font
// given back from a recovery file holds the edits it came with.
TEST_F(FontDocument, AFontFromAnotherKindHoldsEditsOnlyOnceChanged) {
    Document.AdoptFont(EmptyFont(2), "/fonts/fixed.ff1", 3);
    EXPECT_TRUE(Document.History.Modified());
    EXPECT_FALSE(Document.HasUnsavedEdits());
    Document.Change(3, [](TEditHistory& History) { History.SetLetter(3, GlyphOf({{1}, {0}})); });
    EXPECT_TRUE(Document.HasUnsavedEdits());
    Document.Undo();
    EXPECT_FALSE(Document.HasUnsavedEdits());
    Document.Redo();
    EXPECT_TRUE(Document.HasUnsavedEdits());
    Document.ReplaceFont(EmptyFont(2), "/fonts/fixed.ff1", true, 3);
    EXPECT_TRUE(Document.HasUnsavedEdits()) << "a recovered font lost its edits";
    Heard.clear();
    Document.EditsDiscarded();
    EXPECT_EQ(Heard, std::vector<TFontChange::TKind>{TFontChange::TKind::Discarded});
    EXPECT_TRUE(Document.History.Modified()) << "the edits stay until the font is replaced";
}

} // namespace
