// PNG sheets in the window: File > Open... and Font > Import glyphs... show a picture of glyphs in
// a preview of its own, with the cut lines over the picture and the glyphs that come in, each
// choice cutting it again at once; a sheet ff1 exported starts at its own layout, and taking the
// preview opens or imports what it shows.

#include "editor/dialogs/ImportGlyphsForm.h"
#include "editor/dialogs/SheetPreviewForm.h"
#include "editor/views/StatusLine.h"
#include "font/FontReader.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Ff1Run.h"

#include <filesystem>

namespace {

// A monospaced font of codes 32 to 126, each glyph 3 x 4 of all four levels, the space empty.
TFontBuilder MonospacedFont() {
    TFontBuilder Font;
    Font.Height(4);
    for (int Code = 32; Code <= 126; ++Code) {
        TRows Rows(4, std::vector<std::uint8_t>(3, 0));
        if (Code != ' ')
            for (int Row = 0; Row < 4; ++Row)
                for (int Column = 0; Column < 3; ++Column)
                    Rows[Row][Column] = static_cast<std::uint8_t>((Code + Row + Column * 2) % 4);
        Font.Glyph(SlotOfCode(Code), Rows);
    }
    return Font;
}

class SheetWindow : public EditorTest {
protected:
    SheetWindow() { OpenFont(TFontBuilder().Height(1).Glyph(0, {{1, 0}}), "main.ff1"); }
    ~SheetWindow() override {
        Application->ModalRunner = [](TForm& Form) { Form.ShowModal(); };
    }

    // The font exported by ff1 with Options as Name, and the font itself.
    std::string Exported(const std::vector<std::string>& Options, const std::string& Name) {
        const std::string Font = Folder.Write("source.ff1", MonospacedFont().Build());
        std::vector<std::string> Command = {"export"};
        Command.insert(Command.end(), Options.begin(), Options.end());
        Command.insert(Command.end(), {Font, Folder.PathOf(Name)});
        EXPECT_EQ(Ff1(Command).Exit, ExitOk);
        LoadFont(Font, Source);
        return Folder.PathOf(Name);
    }

    // Every sheet preview is worked by Look as it first shows, then taken, or cancelled when Look
    // says so.
    void RunSheetPreviewWith(std::function<bool(TSheetPreviewForm&)> Look) {
        Application->ModalRunner = [Look](TForm& Form) {
            Form.Show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
            auto& Preview = dynamic_cast<TSheetPreviewForm&>(Form);
            const bool Take = Look(Preview);
            QTest::mouseClick((Take ? Preview.btnTake : Preview.btnCancel)->Handle(),
                              Qt::LeftButton);
        };
    }

    void OpenAs(const std::string& Path) {
        Commands().FontDialog->Chooser = [Path](std::string& Name) {
            Name = Path;
            return true;
        };
        Item("File", "Open...")->Click();
    }

    Ttipofont1 Source;
};

// A sheet ff1 wrote with a margin, a gutter and a zoom starts at that layout, shown cell by cell,
// and taking it opens the font it holds, unsaved, named after the picture.
TEST_F(SheetWindow, AnExportedSheetOpensAtItsOwnLayout) {
    const std::string Sheet = Exported(
        {"--format", "sheet", "--zoom", "2", "--margin", "3", "--gutter", "1"}, "sheet.png");
    RunSheetPreviewWith([this](TSheetPreviewForm& Preview) {
        EXPECT_EQ(Preview.cbLayout->ItemIndex(), 0);
        EXPECT_EQ(Preview.seCellWidth->Value(), 6);
        EXPECT_EQ(Preview.seCellHeight->Value(), 8);
        EXPECT_EQ(Preview.cbZoom->ItemIndex(), 1);
        EXPECT_EQ(Preview.seMargin->Value(), 3);
        EXPECT_EQ(Preview.seGutter->Value(), 1);
        EXPECT_EQ(Preview.seFirst->Value(), 32);
        Preview.cbFixed->SetChecked(true);
        EXPECT_TRUE(Preview.lblAbout->Caption().starts_with(
            "95 glyphs placed from a grid of 16 x 6 cells of 6 x 8 pixels (2 a font pixel)"))
            << Preview.lblAbout->Caption();
        EXPECT_EQ(Preview.lblLeftOut->Caption(), "Nothing is left out.");
        EXPECT_EQ(Preview.Imported().Font.Letters, Source.Letters);
        EXPECT_NE(MainFont.Letters, Source.Letters) << "the preview changed the font";
        return true;
    });
    OpenAs(Sheet);
    EXPECT_EQ(MainFont.Letters, Source.Letters);
    EXPECT_EQ(FontFileName, Folder.PathOf("sheet.ff1"));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note),
              "Opened sheet.png as sheet.ff1, not saved yet");
}

// Every choice cuts the picture again at once; choices that cannot cut it say why, as ff1 import
// refuses them, and cannot be taken.
TEST_F(SheetWindow, EveryChoiceCutsAgainAndARefusalCannotBeTaken) {
    const std::string Sheet = Exported({"--format", "sheet"}, "plain.png");
    RunSheetPreviewWith([](TSheetPreviewForm& Preview) {
        EXPECT_EQ(Preview.seCellWidth->Value(), 3);
        EXPECT_EQ(Preview.Imported().Font.Letters[SlotOfCode(' ')].Width, 2)
            << "the space half the cell, rounded up";
        Preview.cbFixed->SetChecked(true);
        EXPECT_EQ(Preview.Imported().Font.Letters[SlotOfCode(' ')].Width, 3);
        Preview.cbZoom->SetItemIndex(1);
        EXPECT_NE(Preview.lblAbout->Caption().find("are not whole font pixels at a zoom of 2"),
                  std::string::npos)
            << Preview.lblAbout->Caption();
        EXPECT_FALSE(Preview.btnTake->Enabled());
        Preview.cbZoom->SetItemIndex(0);
        EXPECT_TRUE(Preview.btnTake->Enabled());
        Preview.seFirst->SetValue(100);
        EXPECT_EQ(Preview.lblLeftOut->Caption(),
                  "Left out: 68 glyphs of characters past code 126 (U+00A1 to U+2593).");
        Preview.cbLayout->SetItemIndex(2);
        EXPECT_NE(Preview.lblAbout->Caption().find("no Godot image font's plain.png.import"),
                  std::string::npos)
            << Preview.lblAbout->Caption();
        EXPECT_FALSE(Preview.btnTake->Enabled());
        EXPECT_FALSE(Preview.seCellWidth->Enabled());
        EXPECT_FALSE(Preview.cbZoom->Enabled());
        return false;
    });
    const Ttipofont1 Before = MainFont;
    OpenAs(Sheet);
    EXPECT_EQ(MainFont, Before) << "a cancelled preview changed the font";
}

// A Godot image font opens by the .import beside it, a LÖVE strip by its glyph string.
class SheetWindowEngine : public SheetWindow,
                          public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(SheetWindowEngine, APictureOpensByTheFileBesideIt) {
    const auto [Format, Layout] = GetParam();
    const std::string Picture = Exported({"--format", Format}, std::string(Format) + ".png");
    RunSheetPreviewWith([Layout](TSheetPreviewForm& Preview) {
        EXPECT_EQ(Preview.cbLayout->ItemIndex(), Layout);
        EXPECT_FALSE(Preview.seCellWidth->Enabled());
        EXPECT_FALSE(Preview.cbFixed->Enabled());
        return true;
    });
    OpenAs(Picture);
    EXPECT_EQ(MainFont.Letters, Source.Letters);
}

INSTANTIATE_TEST_SUITE_P(Engines, SheetWindowEngine,
                         ::testing::Values(std::pair{"godot", 2}, std::pair{"love", 1}),
                         [](const auto& Info) { return std::string(Info.param.first); });

// Font > Import glyphs... takes a sheet as its source through the same preview.
TEST_F(SheetWindow, ImportGlyphsTakesASheetThroughItsPreview) {
    const std::string Sheet = Exported({"--format", "sheet", "--first", "65"}, "letters.png");
    bool Previewed = false;
    Application->ModalRunner = [&](TForm& Form) {
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
        if (auto* Preview = dynamic_cast<TSheetPreviewForm*>(&Form)) {
            Previewed = true;
            EXPECT_EQ(Preview->btnTake->Caption(), "Take glyphs");
            Preview->seCellWidth->SetValue(3);
            Preview->seCellHeight->SetValue(4);
            Preview->seFirst->SetValue(65);
            QTest::mouseClick(Preview->btnTake->Handle(), Qt::LeftButton);
            return;
        }
        auto& Import = dynamic_cast<TImportGlyphsForm&>(Form);
        QTest::mouseClick(Import.btnImport->Handle(), Qt::LeftButton);
    };
    Commands().GlyphSourceDialog->Chooser = [Sheet](std::string& Name) {
        Name = Sheet;
        return true;
    };
    Item("Font", "Import glyphs...")->Click();
    EXPECT_TRUE(Previewed);
    EXPECT_TRUE(MainFont.Letters[SlotOfCode('A')].Present);
    EXPECT_FALSE(MainFont.Letters[SlotOfCode('@')].Present) << "cells from code 65";
}

} // namespace
