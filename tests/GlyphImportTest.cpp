#include "font/FontReader.h"
#include "tests/support/EditorFixture.h"

namespace {

class GlyphImport : public EditorTest {
protected:
    // The main font: slots 5 and 127 present (2 x 2), MaxWidth 2.
    void OpenMain() {
        OpenFont(TFontBuilder().Height(2).Glyph(5, {{1, 1}, {1, 1}}).Glyph(127, {{2, 2}, {2, 2}}),
                 "main.ff1");
    }

    // The second font: slots 5, 126 and 127 present (5 x 3), slot 6 absent.
    void LoadSecond() {
        const TRows Rows = {{3, 0, 3, 0, 3}, {0, 3, 0, 3, 0}, {3, 0, 3, 0, 3}};
        AnswerOpenDialogWith(Folder.Write(
            "second.ff1",
            TFontBuilder().Height(3).Glyph(5, Rows).Glyph(126, Rows).Glyph(127, Rows).Build()));
        Window->btnLoadSecondCharClick(nullptr);
    }

    void Select(int Slot) {
        SelectedGlyph = Slot;
        Window->PaintBox_editchar->Repaint();
    }
};

TEST_F(GlyphImport, LoadingTheSecondFontKeepsNoPathAndRepaintsNothing) {
    OpenMain();
    RecordRepaints();
    LoadSecond();
    EXPECT_TRUE(SecondFontLoaded);
    EXPECT_EQ(SecondFont.Letters[126].Width, 5);
    EXPECT_EQ(FontFileName, Folder.PathOf("main.ff1"));
    EXPECT_TRUE(Repaints.empty());
}

TEST_F(GlyphImport, CancellingTheSecondFontChangesNothing) {
    AnswerOpenDialogWith("");
    Window->btnLoadSecondCharClick(nullptr);
    EXPECT_FALSE(SecondFontLoaded);
}

// The flag is set before the load, so even a first load that fails counts as chosen.
TEST_F(GlyphImport, ASecondFontThatFailsToLoadIsReportedAndKeepsTheOldOne) {
    TMessageCatcher Catcher;
    AnswerOpenDialogWith(Folder.PathOf("missing.ff1"));
    Dispatch([this] { Window->btnLoadSecondCharClick(nullptr); });
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Catcher.Messages[0].rfind("Cannot open file", 0), 0u);
    EXPECT_TRUE(SecondFontLoaded);
    EXPECT_EQ(SecondFont, Ttipofont1{});

    LoadSecond();
    const Ttipofont1 Before = SecondFont;
    AnswerOpenDialogWith(Folder.PathOf("missing.ff1"));
    Dispatch([this] { Window->btnLoadSecondCharClick(nullptr); });
    EXPECT_EQ(Catcher.Messages.size(), 2u);
    EXPECT_EQ(SecondFont, Before);
}

// The second font's slots are there, but it was never chosen through the handler, so neither
// import copies or repaints anything.
TEST_F(GlyphImport, WithoutASecondFontChosenImportDoesNothing) {
    OpenMain();
    LoadFont(Folder.Write("second.ff1",
                          TFontBuilder().Height(1).Glyph(5, {{3}}).Glyph(126, {{3}}).Build()),
             SecondFont);
    Select(5);
    RecordRepaints();
    const Ttipofont1 Before = MainFont;
    Window->btnImportClick(nullptr);
    Window->btnImportRangeClick(nullptr);
    EXPECT_EQ(MainFont, Before);
    EXPECT_TRUE(Repaints.empty());
}

TEST_F(GlyphImport, WithoutASelectionImportDoesNothing) {
    OpenMain();
    LoadSecond();
    Select(-1);
    RecordRepaints();
    const Ttipofont1 Before = MainFont;
    Window->btnImportClick(nullptr);
    EXPECT_EQ(MainFont, Before);
    EXPECT_TRUE(Repaints.empty());
}

TEST_F(GlyphImport, ASlotTheSecondFontLacksIsNotImported) {
    OpenMain();
    LoadSecond();
    Select(6);
    RecordRepaints();
    const Ttipofont1 Before = MainFont;
    Window->btnImportClick(nullptr);
    EXPECT_EQ(MainFont, Before);
    EXPECT_TRUE(Repaints.empty());
}

TEST_F(GlyphImport, ImportReplacesTheSelectedGlyphWithItsOwnCopy) {
    OpenMain();
    LoadSecond();
    Select(5);
    RecordRepaints();
    const Ttipofont1 Before = MainFont;
    Window->btnImportClick(nullptr);
    const TLetter& Letter = MainFont.Letters[5];
    EXPECT_EQ(Letter, SecondFont.Letters[5]);
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
    // The font's header and pitches stay as they were.
    EXPECT_EQ(MainFont.MaxWidth, Before.MaxWidth);
    EXPECT_EQ(MainFont.Height, Before.Height);
    EXPECT_EQ(MainFont.Widths, Before.Widths);
    EXPECT_EQ(MainFont.Offsets, Before.Offsets);
    // The spin boxes are not updated.
    EXPECT_EQ(Window->edWidth->Text(), "0");
    // Editing the copy leaves the second font alone.
    Click(Window->PaintBox_editchar, 70, 10);
    EXPECT_EQ(Letter.Data[1], 1);
    EXPECT_EQ(SecondFont.Letters[5].Data[1], 0);
    EXPECT_EQ(CellWidth, 64);
    EXPECT_EQ(CellHeight, 158);
}

TEST_F(GlyphImport, RangeImportFillsOnlyTheMissingSlots) {
    OpenMain();
    LoadSecond();
    RecordRepaints();
    const Ttipofont1 Before = MainFont;
    Window->btnImportRangeClick(nullptr);
    EXPECT_EQ(MainFont.Letters[126], SecondFont.Letters[126]);
    EXPECT_EQ(MainFont.Letters[127], Before.Letters[127]);
    for (int Slot = 0; Slot < 126; ++Slot)
        EXPECT_EQ(MainFont.Letters[Slot], Before.Letters[Slot]) << Slot;
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
    Repaints.clear();
    Window->btnImportRangeClick(nullptr);
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
}

TEST_F(GlyphImport, RangeImportWithNoMainFontFillsSlotsThatOpeningReplaces) {
    LoadSecond();
    Window->btnImportRangeClick(nullptr);
    EXPECT_TRUE(MainFont.Letters[126].Present);
    EXPECT_TRUE(MainFont.Letters[127].Present);
    EXPECT_EQ(MainFont.GlyphCount, 0);
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 0), clBlack);
    OpenMain();
    EXPECT_FALSE(MainFont.Letters[126].Present);
}

TEST_F(GlyphImport, AnImportedGlyphRunsIntoItsNeighbours) {
    OpenMain();
    LoadSecond();
    Window->btnImportRangeClick(nullptr);
    // The main font's pitches are 3 and 4, so slot 126 sits at (123, 4) and the last column of its
    // 5 x 3 pixels lands in slot 127's cell, which starts at x = 126.
    EXPECT_EQ(PixelOf(Window->PaintBox, 123, 4), clSilver);
    EXPECT_EQ(PixelOf(Window->PaintBox, 127, 6), clSilver);
}

TEST_F(GlyphImport, WritingGlyphCodesGoesIntoTheFileLastOpened) {
    OpenMain();
    Click(Window->PaintBox, 15, 0);
    ASSERT_EQ(SelectedGlyph, 5);
    Click(Window->PaintBox_editchar, 10, 10);
    Window->btnSaveLFLClick(nullptr);
    const TBytes File = Folder.Read("main.ff1");
    // Byte 6 is slot 4's width, 0: the codes overwrite the header from its start.
    ASSERT_GE(File.size(), 1024u);
    EXPECT_EQ(TBytes(File.begin() + 40, File.begin() + 48), (TBytes{0, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(TBytes(File.begin(), File.begin() + 8), TBytes(8, 0));
}

TEST_F(GlyphImport, WritingWithNoFontOpenedIsReported) {
    TMessageCatcher Catcher;
    Dispatch([this] { Window->btnSaveLFLClick(nullptr); });
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Catcher.Messages[0], "Cannot open file \"\". No such file or directory");
}

} // namespace
