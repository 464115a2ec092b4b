// What the snapshot of fonts in and out (tests/snapshot/interchange-snapshot) needs from inside
// the program: the fonts the interchange tests build, as FF_1 files, and pictures of the Export
// dialog and of the import preview as a user sees them, on the offscreen platform.
//
// usage: interchange_snapshot fonts DIR
//        interchange_snapshot heavy-fonts DIR
//        interchange_snapshot import-text IN OUT.txt
//        interchange_snapshot export-dialog FONT.ff1 DIR
//        interchange_snapshot import-dialog DIR FILE...

#include "editor/dialogs/ExportForm.h"
#include "editor/dialogs/ImportPreviewForm.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "tests/support/InterchangeFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace {

// A choice a user makes in a dialog: the item named Item of the box captioned Caption.
using TChoice = std::pair<std::string, std::string>;

// A state of the Export dialog: the format, then the choices made in order.
struct TExportState {
    const char* Name;
    const char* Format;
    std::vector<TChoice> Choices;
};

const TExportState ExportStates[] = {
    {"c-waveshare", "c", {{"Layout of the C array", "Waveshare e-paper (sFONT)"}}},
    {"c-glcd", "c", {{"Layout of the C array", "classic GLCD / SSD1306 font"}}},
    {"c-thingpulse", "c", {{"Layout of the C array", "ThingPulse OLED (SSD1306, SH1106)"}}},
    {"c-zephyr-cfb", "c", {{"Layout of the C array", "Zephyr character frame buffer (cfb)"}}},
    {"c-pages-lsb-tables-cell",
     "c",
     {{"Scan", "Pages: a byte a column of 8 rows"},
      {"First pixel of a byte", "Least significant bit"},
      {"Tables beside the glyphs", "Widths and offsets"},
      {"Width of each glyph", "The widest glyph's, one cell for all"}}},
    {"c-stream-then-columns",
     "c",
     {{"Bytes start again", "Never: one stream of bits"},
      {"Scan", "Columns: a byte for each 8 rows"}}},
    {"c-two-bits-then-pages",
     "c",
     {{"Bits a pixel", "2: every grey level"}, {"Scan", "Pages: a byte a column of 8 rows"}}},
    {"c-two-bits-rows", "c", {{"Bits a pixel", "2: every grey level"}}},
    {"c-preset-then-own",
     "c",
     {{"Layout of the C array", "classic GLCD / SSD1306 font"},
      {"Layout of the C array", "My own, as set below"}}},
    {"otb-one-bit-white",
     "otb",
     {{"Bits a pixel", "1: ink or not"}, {"Ink at one bit", "White only"}}},
    {"gfx-grey-ink", "gfx", {{"Ink at one bit", "Grey, silver and white"}}},
    {"psf-white-ink", "psf", {{"Ink at one bit", "White only"}}},
    {"bmfont-own-colours", "bmfont", {{"Colours of the picture", "The font's own, opaque"}}},
    {"bmfont-no-gutter", "bmfont", {{"Gap between glyphs on the page", "0"}}},
    {"bmfont-xml-spaced", "bmfont-xml", {{"Empty columns after each glyph", "2"}}},
    {"lvgl-base-line-0-spacing-3",
     "lvgl",
     {{"Rows below the baseline", "0"}, {"Empty columns after each glyph", "3"}}},
    {"lvgl-bin-base-line-1", "lvgl-bin", {{"Rows below the baseline", "1"}}},
};

// The box whose caption stands right above it, as the dialogs lay their choices out.
QComboBox* BoxCaptioned(QWidget& Dialog, const std::string& Caption) {
    for (const QLabel* Label : Dialog.findChildren<QLabel*>()) {
        if (Label->text().toStdString() != Caption)
            continue;
        for (QComboBox* Box : Dialog.findChildren<QComboBox*>())
            if (Box->geometry().left() == Label->geometry().left() &&
                Box->geometry().top() == Label->geometry().top() + 20)
                return Box;
    }
    return nullptr;
}

bool Choose(QWidget& Dialog, const TChoice& Choice) {
    QComboBox* Box = BoxCaptioned(Dialog, Choice.first);
    const int Index = Box ? Box->findText(QString::fromStdString(Choice.second)) : -1;
    if (Index < 0) {
        std::cerr << "no choice \"" << Choice.second << "\" of \"" << Choice.first << "\"\n";
        return false;
    }
    Box->setCurrentIndex(Index);
    return true;
}

bool Save(TForm& Dialog, const std::filesystem::path& File) {
    Dialog.Show();
    QApplication::processEvents();
    const bool Saved = Dialog.Handle()->grab().toImage().save(QString::fromStdString(File));
    Dialog.Close();
    if (!Saved)
        std::cerr << "cannot write " << File << "\n";
    return Saved;
}

void WriteFont(const std::filesystem::path& File, const TBytes& Bytes) {
    std::ofstream(File, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()),
               static_cast<std::streamsize>(Bytes.size()));
}

int WriteFonts(const std::filesystem::path& Folder) {
    for (const TInterchangeFont& Font : InterchangeFonts)
        WriteFont(Folder / (std::string(Font.Name) + ".ff1"), Font.Font());
    return 0;
}

// The heaviest fonts of all-different glyphs that the benchmarks export, each of the shape the
// heaviest some export takes, with some of odd shapes; and one whose glyphs' ink stops short of
// their edges by as much as a stripe of empty rows and one of empty columns leaves, different in
// every glyph.
int WriteHeavyFonts(const std::filesystem::path& Folder) {
    const std::pair<int, int> Shapes[] = {{255, 255}, {255, 254}, {255, 175}, {255, 21},
                                          {8, 254},   {255, 8},   {255, 248}, {254, 254},
                                          {37, 61},   {101, 9},   {1, 1},     {3, 255}};
    for (const auto& [Width, Rows] : Shapes)
        WriteFont(Folder /
                      ("different-" + std::to_string(Width) + "x" + std::to_string(Rows) + ".ff1"),
                  AllDifferentFont(Width, Rows).Build());
    TBytes Striped = AllDifferentFont(255, 254).Build();
    for (std::size_t At = 386; At < Striped.size(); ++At)
        if ((At - 386) % 4096 < 1000 || (At - 386) % 64 < 5)
            Striped[At] = 0;
    WriteFont(Folder / "different-striped-255x254.ff1", Striped);
    return 0;
}

// What an import of IN brings in, every pixel, in the text form, for a font FF_1's offsets cannot
// hold; what it left out on the standard output.
int ImportAsText(const std::string& File, const std::string& Text) {
    try {
        const TImported Imported = ImportFontFile(File);
        for (const std::string& LeftOut : Imported.Report.LeftOut)
            std::cout << "left out: " << LeftOut << "\n";
        WriteFontFile(Text, Imported.Font);
    } catch (const Exception& Error) {
        std::cout << Error.Message << "\n";
    }
    return 0;
}

int ExportDialogs(const std::string& FontFile, const std::filesystem::path& Folder) {
    Ttipofont1 Font;
    LoadFont(FontFile, Font);
    TForm Owner;
    bool Saved = true;
    for (const TFileFormat* Format : TargetFormats()) {
        TExportForm Dialog(Owner, Font, *Format, 0);
        Saved = Save(Dialog, Folder / ("export-" + Format->Name + ".png")) && Saved;
    }
    for (const TExportState& State : ExportStates) {
        TExportForm Dialog(Owner, Font, *FormatNamed(State.Format, TargetFormats()), 0);
        for (const TChoice& Choice : State.Choices)
            Saved = Choose(*Dialog.Handle(), Choice) && Saved;
        Saved = Save(Dialog, Folder / ("export-" + std::string(State.Name) + ".png")) && Saved;
    }
    return Saved ? 0 : 1;
}

int ImportDialogs(const std::filesystem::path& Folder, const std::vector<std::string>& Files) {
    TForm Owner;
    bool Saved = true;
    for (const std::string& File : Files) {
        const TFileFormat* Format = FormatOfFile(File, ReadFormats());
        if (!Format) {
            std::cerr << "no format reads " << File << "\n";
            Saved = false;
            continue;
        }
        TImportPreviewForm Preview(Owner, File, *Format, "Open");
        const std::string Name = std::filesystem::path(File).filename().string();
        Saved = Save(Preview, Folder / ("import-" + Name + ".png")) && Saved;
    }
    return Saved ? 0 : 1;
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::vector<std::string> Words(Arguments + 1, Arguments + ArgumentCount);
    TApplication Program(ArgumentCount, Arguments);
    Application->Initialize();
    Application->ExceptionReporter = [](const std::string&, const std::string& Message) {
        std::cerr << "message: " << Message << "\n";
    };
    if (Words.size() == 2 && Words[0] == "fonts")
        return WriteFonts(Words[1]);
    if (Words.size() == 2 && Words[0] == "heavy-fonts")
        return WriteHeavyFonts(Words[1]);
    if (Words.size() == 3 && Words[0] == "import-text")
        return ImportAsText(Words[1], Words[2]);
    if (Words.size() == 3 && Words[0] == "export-dialog")
        return ExportDialogs(Words[1], Words[2]);
    if (Words.size() >= 2 && Words[0] == "import-dialog")
        return ImportDialogs(Words[1], {Words.begin() + 2, Words.end()});
    std::cerr << "usage: interchange_snapshot fonts DIR\n"
                 "       interchange_snapshot heavy-fonts DIR\n"
                 "       interchange_snapshot import-text IN OUT.txt\n"
                 "       interchange_snapshot export-dialog FONT.ff1 DIR\n"
                 "       interchange_snapshot import-dialog DIR FILE...\n";
    return 2;
}
