// View > Device preview: the screen it shows, and the picture File > Save picture writes, are
// the ones ff1 render --display draws with the same choices, pixel for pixel, for sizes, panels
// and exports' looks; a one-bit look is what the export holds, as its reader reads it back; the
// screen follows an edit.

#include "editor/views/DevicePreviewForm.h"
#include "editor/views/PreviewForm.h"
#include "interchange/AsExported.h"
#include "interchange/FileFormats.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/NamedCases.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Compares the preview window with the ff1 program, which draws the same font with the same
// choices as a process of its own. Each case holds its choices twice, as settings for the window's
// controls and as arguments for ff1, and the two must agree for the pictures to match. The fixture
// opens a copy of a sample font, sets the controls, and gets ff1's picture from a file in the same
// temporary folder. Further tests cover edits, options ff1 refuses and the command lines in the
// README.
struct TDeviceCase {
    const char* Name;
    // The place in the list of screens, not a size: 0 goes with 128x32, 1 with 128x64 and 5 with
    // 400x300 in the arguments below.
    int Screen;
    const char* Palette;
    // The export format whose look is shown, or null for the font as it is.
    const char* As;
    // Chooses the look together with As, since one format may be offered at more than one depth;
    // the C array at one bit is an example.
    int Bits;
    int Zoom;
    bool Gap;
    // When true, X and Y are the point given to --at. When false they are the margin, and both
    // hold the one number given to --margin.
    bool AtPoint;
    // Ink is a place in its list too: 0 leaves the default, 1 goes with white alone and 2 with
    // grey, silver and white. LineSpacing is used as a list place as it stands.
    int X, Y, LineSpacing, Ink, Spacing;
    std::string Text;
    // The same choices in ff1's words. A change to a field above needs its counterpart here, or
    // the pictures will differ through no fault of the preview.
    std::vector<std::string> Arguments;
};

// The first case gives ff1 no palette, zoom or line spacing, so it also holds ff1's defaults to
// the window's settings in that row.
const TDeviceCase DeviceCases[] = {
    {"OledWhiteAsTheFontIs",
     1,
     "oled-white",
     nullptr,
     2,
     1,
     false,
     false,
     2,
     2,
     0,
     0,
     0,
     ScreenSampleText,
     {"--display", "128x64", "--margin", "2"}},
    {"YellowBandFromAPointWithGaps",
     0,
     "oled-yellow-blue",
     nullptr,
     2,
     3,
     true,
     true,
     5,
     3,
     1,
     0,
     0,
     "Hi there, world",
     {"--display", "128x32", "--palette", "oled-yellow-blue", "--zoom", "3", "--gap", "--at", "5,3",
      "--line-spacing", "1", "--text", "Hi there, world"}},
    {"FourGreyPaperAsAdafruitGfxHoldsIt",
     3,
     "epaper-grey",
     "gfx",
     1,
     2,
     false,
     false,
     4,
     4,
     0,
     0,
     0,
     "Caf\u00e9 \u263A costs \u20AC5",
     {"--display", "296x128", "--palette", "epaper-grey", "--as", "gfx", "--zoom", "2", "--margin",
      "4", "--text", "Caf\u00e9 \u263A costs \u20AC5"}},
    {"GreenLcdAsTheConsoleFontHoldsItWhiteOnly",
     5,
     "lcd-green",
     "psf",
     1,
     1,
     false,
     false,
     0,
     0,
     0,
     1,
     0,
     ScreenSampleText,
     {"--display", "400x300", "--palette", "lcd-green", "--as", "psf", "--ink", "white"}},
    {"BlueOledOfATftsSizeAsAOneBitCArrayHoldsIt",
     4,
     "oled-blue",
     "c",
     1,
     1,
     false,
     true,
     0,
     100,
     0,
     2,
     0,
     ScreenSampleText,
     {"--display", "320x240", "--palette", "oled-blue", "--as", "c", "--bits", "1", "--ink",
      "grey,silver,white", "--at", "0,100"}},
    {"FontColoursAsLvglHoldsItSpaced",
     2,
     "font",
     "lvgl",
     2,
     2,
     true,
     false,
     3,
     3,
     2,
     0,
     2,
     ScreenSampleText,
     {"--display", "240x135", "--palette", "font", "--as", "lvgl", "--zoom", "2", "--gap",
      "--margin", "3", "--line-spacing", "2", "--spacing", "2"}},
};

// Takes its parameter through an interface of its own, because the base is already a test fixture.
// That also lets FollowsAnEdit use the class without a parameter, as long as it never asks for
// one.
class DevicePreview : public EditorTest, public ::testing::WithParamInterface<TDeviceCase> {
protected:
    DevicePreview() {
        const std::string Sample = Folder.PathOf("DejaVuSans-11.ff1");
        // The editor opens this copy and ff1 is given the same path, so both work from one file.
        std::filesystem::copy_file(std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1", Sample);
        // The answer has to be in place before the click that brings up the dialog.
        AnswerOpenDialogWith(Sample);
        ClickOpen();
    }

    TDevicePreviewForm& OpenPreview() {
        Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(Commands().DevicePreview);
        return *Commands().DevicePreview;
    }

    void Choose(TDevicePreviewForm& Preview, const TDeviceCase& Case) {
        Preview.cbScreen->SetItemIndex(Case.Screen);
        const auto& Palettes = DevicePalettes();
        // The palette found is an element of the list itself, so its distance from the start is
        // its place in the box: the third palette gives 2.
        Preview.cbPanel->SetItemIndex(
            static_cast<int>(DevicePaletteNamed(Case.Palette) - Palettes.data()));
        Preview.cbGlyphs->SetItemIndex(Preview.LookIndexOf(
            Case.As ? FormatNamed(Case.As, TargetFormats()) : nullptr, Case.Bits));
        Preview.cbInk->SetItemIndex(Case.Ink);
        // The list starts at a zoom of 1, so a zoom of 3 is at place 2.
        Preview.cbZoom->SetItemIndex(Case.Zoom - 1);
        Preview.cbGap->SetChecked(Case.Gap);
        Preview.cbPlace->SetItemIndex(Case.AtPoint ? 1 : 0);
        Preview.edX->SetText(std::to_string(Case.X));
        Preview.edY->SetText(std::to_string(Case.Y));
        Preview.cbLineSpacing->SetItemIndex(Case.LineSpacing);
        // Typed, as a user types it, into the box a click gives the focus: it keeps characters
        // the ANSI page lacks.
        Preview.edText->SetText("");
        // Keys reach only the widget with the focus, and that needs an active window. The focus is
        // checked before any key is sent, so that text does not go astray unnoticed.
        Preview.Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Preview.Handle()));
        QTest::mouseClick(Preview.edText->Handle(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), Preview.edText->Handle());
        // Goes by Qt's characters and not by bytes, so an accented letter of two UTF-8 bytes is
        // sent as one key.
        for (const QChar Character : QString::fromStdString(Case.Text)) {
            // The key code is 0 and only the text is filled in, so characters without a key of
            // their own can be typed as well.
            QKeyEvent Key(QEvent::KeyPress, 0, Qt::NoModifier, QString(Character));
            QApplication::sendEvent(QApplication::focusWidget(), &Key);
        }
        // The letter spacing belongs to the document and not to the preview, which has to pick it
        // up from there.
        MainDocument.SetLetterSpacing(Case.Spacing);
    }

    // The picture the real ff1 draws, started as a shell starts it, with no window of its own.
    QImage Rendered(const std::vector<std::string>& Arguments, const std::string& Name) {
        std::vector<std::string> Command = {TESSOLVANE_FF1_PROGRAM, "render",
                                            Folder.PathOf("DejaVuSans-11.ff1"), "-o",
                                            Folder.PathOf(Name)};
        // The case's options go after the font and the output file, which are the same for each
        // run.
        Command.insert(Command.end(), Arguments.begin(), Arguments.end());
        const TChildRun Run = RunChild(Command);
        EXPECT_EQ(Run.Exit, 0) << Run.Err;
        // The image is null if the file could not be read, so a caller that needs the picture
        // checks for that first.
        return QImage(QString::fromStdString(Folder.PathOf(Name)));
    }
};

TEST_P(DevicePreview, ShowsAndSavesWhatFf1RenderDraws) {
    TDevicePreviewForm& Preview = OpenPreview();
    Choose(Preview, GetParam());
    Preview.PaintBox->Repaint();
    const QImage Drawn = Rendered(GetParam().Arguments, "ff1.png");
    ASSERT_FALSE(Drawn.isNull());
    const TDeviceSettings Screen = Preview.Settings();
    ASSERT_EQ(Drawn.width(), Screen.Width * Screen.Zoom);
    ASSERT_EQ(Drawn.height(), Screen.Height * Screen.Zoom);
    // The paint box may be larger than the screen it shows, but not smaller, or the loop below
    // would read outside it.
    ASSERT_GE(Preview.PaintBox->Width(), Drawn.width());
    ASSERT_GE(Preview.PaintBox->Height(), Drawn.height());
    // Counts all differing pixels instead of stopping at the first. The mask takes off the alpha
    // byte that Qt keeps above the colour.
    std::size_t Differences = 0;
    for (int Y = 0; Y < Drawn.height(); ++Y)
        for (int X = 0; X < Drawn.width(); ++X)
            Differences += PixelOf(Preview.PaintBox, X, Y) != (Drawn.pixel(X, Y) & 0xFFFFFF);
    EXPECT_EQ(Differences, 0u);

    // Answers the save dialog with a file in the temporary folder and then clicks the menu item.
    // The name is captured by value because the chooser stays in place after this call has ended.
    const auto SaveAs = [&](const std::string& Name, const std::string& Caption) {
        Preview.PictureDialog->Chooser = [this, Name](std::string& FileName, int&) {
            FileName = Folder.PathOf(Name);
            return true;
        };
        Preview.Menu->Find("File")->Find(Caption)->Click();
    };
    SaveAs("zoomed.png", "Save picture zoomed...");
    // Compares the files' contents, not just their pixels, so both programs must also write the
    // picture in the same way.
    EXPECT_EQ(Folder.Read("zoomed.png"), Folder.Read("ff1.png"));
    SaveAs("saved.png", "Save picture...");
    std::vector<std::string> Unzoomed = GetParam().Arguments;
    // The plain picture is saved without zoom or gaps, so ff1 is run again without those options.
    // --gap stands alone, while --zoom is taken out together with the number after it.
    std::erase(Unzoomed, "--gap");
    if (const auto Zoom = std::find(Unzoomed.begin(), Unzoomed.end(), "--zoom");
        Zoom != Unzoomed.end())
        Unzoomed.erase(Zoom, Zoom + 2);
    // The image returned is not needed; the file it leaves behind is what the next line reads.
    Rendered(Unzoomed, "ff1-unzoomed.png");
    EXPECT_EQ(Folder.Read("saved.png"), Folder.Read("ff1-unzoomed.png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, DevicePreview, ::testing::ValuesIn(DeviceCases), CaseName);

// An edit in the main window shows on the screen at once.
TEST_F(DevicePreview, FollowsAnEdit) {
    TDevicePreviewForm& Preview = OpenPreview();
    // Place 0 is a zoom of 1. With the text put at 0,0, the glyph's top left cell is the screen's
    // top left pixel, which makes the edit easy to find.
    Preview.cbZoom->SetItemIndex(0);
    Preview.cbPlace->SetItemIndex(1);
    Preview.edX->SetText("0");
    Preview.edY->SetText("0");
    Preview.edText->SetText("!");
    // The pixel must be dark before the click, or finding it lit afterwards would prove nothing.
    ASSERT_EQ(PixelOf(Preview.PaintBox, 0, 0), TColor(0x000000));
    Window->SelectSlot(SlotOfCode('!'));
    Click(Window->PaintBox_editchar, 2, 2);
    EXPECT_EQ(PixelOf(Preview.PaintBox, 0, 0), TColor(0xFFFFFF))
        << "the pixel set in the editor is not lit on the screen";
    // An update that redraws only part of the screen must leave the same picture as painting it
    // whole.
    EXPECT_EQ(PixelsUnlikeAWholeRepaint(Preview.PaintBox), 0u);
}

// What --display cannot draw is refused with its reason, and nothing is written.
TEST(DevicePreviewRender, RefusesWhatItCannotDrawWithNothingWritten) {
    TTempFolder Folder;
    const std::string Font = std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1";
    // Each pair is the options and a piece of the message they must bring. A piece is enough, as
    // the message may go on, for instance with the names of the palettes.
    for (const auto& [Options, Said] : {
             std::pair{std::vector<std::string>{"--display", "0x64"},
                       "--display takes WIDTHxHEIGHT, each 1 to 2048"},
             std::pair{std::vector<std::string>{"--display", "128"},
                       "--display takes WIDTHxHEIGHT"},
             std::pair{std::vector<std::string>{"--palette", "epaper"},
                       "--palette is for --display"},
             std::pair{std::vector<std::string>{"--gap"}, "--gap is for --display"},
             std::pair{std::vector<std::string>{"--display", "128x64", "--palette", "red"},
                       "--palette is one of oled-white, "},
             std::pair{std::vector<std::string>{"--display", "128x64", "--as", "ff1"},
                       "--as names an export's format"},
             std::pair{std::vector<std::string>{"--display", "128x64", "--at", "3"},
                       "--at takes X,Y"},
         }) {
        std::vector<std::string> Command = {"render", Font, "-o", Folder.PathOf("out.png")};
        Command.insert(Command.end(), Options.begin(), Options.end());
        const TRun Run = Ff1(Command);
        EXPECT_EQ(Run.Exit, ExitUsage) << Said;
        EXPECT_NE(Run.Err.find(Said), std::string::npos) << Run.Err;
        // The refusal has to come before the output file is created, so not even an empty one may
        // be left.
        EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("out.png")));
    }
}

// The README's lines for the device preview run as a user types them, each writing its picture.
TEST(DevicePreviewReadme, EveryLineShownRuns) {
    std::ifstream Readme(TESSOLVANE_README);
    std::string Line;
    // Skips ahead to the picture that opens the section. If that line is not found, the reading
    // ends there, no command is run and the count at the end fails.
    while (std::getline(Readme, Line) && !Line.starts_with("![The device preview]")) {
    }
    TTempFolder Folder;
    int Ran = 0;
    while (std::getline(Readme, Line) && !Line.starts_with("## ")) {
        if (!Line.starts_with("$ ff1 "))
            continue;
        // Drops the six characters of "$ ff1 ". The rest is split at blanks alone, so a README
        // line with quoted text would not be read as a shell reads it.
        std::istringstream Words(Line.substr(6));
        std::vector<std::string> Command;
        // Paths are turned to real places: "samples/X" loses its first seven letters and keeps the
        // slash, to follow the samples folder, and a name ending in .png goes to the temporary
        // folder.
        for (std::string Word; Words >> Word;)
            Command.push_back(Word.starts_with("samples/")
                                  ? std::string(TESSOLVANE_SAMPLES) + Word.substr(7)
                              : Word.ends_with(".png") ? Folder.PathOf(Word)
                                                       : Word);
        const TRun Run = Ff1(Command);
        EXPECT_EQ(Run.Exit, 0) << Line << ": " << Run.Err;
        EXPECT_EQ(Run.Err, "");
        // Takes the fourth word as the picture, which holds for lines of the form render, font,
        // -o, picture. A line in another order would be looked up wrongly here.
        EXPECT_FALSE(QImage(QString::fromStdString(Command[3])).isNull()) << Line;
        ++Ran;
    }
    // Guards against the loop passing because it found nothing to run. Adding or removing a
    // command in that section means changing this number.
    EXPECT_EQ(Ran, 2);
}

} // namespace
