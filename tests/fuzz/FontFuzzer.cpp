// One fuzz input is one file the user might pick: it is loaded into a fresh font and into one that
// holds another font, opened in the window, painted with several slots selected, clicked, its
// edits taken back and made again, imported from, and written back to. Any broken invariant
// aborts.

#include "editor/commands/EditorCommands.h"
#include "editor/window/Unit1.h"
#include "font/FontReader.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QCoreApplication>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct TFuzzWorld {
    std::unique_ptr<TApplication> Program;
    std::unique_ptr<TForm1> Window;
    std::unique_ptr<TEditorCommands> Commands;
    std::string Folder;
    std::string InputPath;
    std::string OtherPath;
    Ttipofont1 Other;
};

TFuzzWorld* World = nullptr;

void WriteFile(const std::string& Path, const std::uint8_t* Data, std::size_t Size) {
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    FUZZ_CHECK(File.good());
}

void CheckInvariants(const Ttipofont1& Font) {
    FUZZ_CHECK(Font.GlyphCount == GlyphSlots);
    FUZZ_CHECK(Font.Loaded);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        FUZZ_CHECK(Letter.Data.size() == std::size_t{Letter.Width} * Letter.Height);
        FUZZ_CHECK(Letter.Present == (Font.Widths[Slot] != 0));
        if (!Letter.Present)
            FUZZ_CHECK(Letter.Width == 0 && Letter.Height == 0 && Letter.Data.empty());
        for (const std::uint8_t Code : Letter.Data)
            FUZZ_CHECK(Code < 4);
        FUZZ_CHECK(Letter.Width <= Font.MaxWidth);
    }
}

// Loads into a fresh record and into one that holds another font; both must end alike, or the
// reused one must be untouched when the file is refused.
void LoadBothWays(const std::string& Path) {
    Ttipofont1 Fresh;
    bool Refused = false;
    try {
        LoadFont(Path, Fresh);
        CheckInvariants(Fresh);
    } catch (const Exception&) {
        Refused = true;
    }
    Ttipofont1 Reused = World->Other;
    try {
        LoadFont(Path, Reused);
        FUZZ_CHECK(!Refused);
        FUZZ_CHECK(Reused == Fresh);
    } catch (const Exception&) {
        FUZZ_CHECK(Refused);
        FUZZ_CHECK(Reused == World->Other);
    }
}

// Reads a byte of the input as a coordinate seed, cycling through it.
int Seed(const std::uint8_t* Data, std::size_t Size, std::size_t Index) {
    return Size == 0 ? 0 : Data[Index % Size];
}

void ExerciseWindow(const std::uint8_t* Data, std::size_t Size) {
    TForm1& Window = *World->Window;
    TMenuItem& Undo = *World->Commands->MainMenu->Find("Edit")->Find("Undo");
    TMenuItem& Redo = *World->Commands->MainMenu->Find("Edit")->Find("Redo");
    const std::string Path = World->InputPath;
    Window.OpenDialog->Chooser = [Path](std::string& Name) {
        Name = Path;
        return true;
    };
    Dispatch([&] { Window.btnOpenCharClick(nullptr); });
    FUZZ_CHECK(FontFileName.empty() == (MainFont.GlyphCount == 0));
    const Ttipofont1 Opened = MainFont;
    for (std::size_t Step = 0; Step < 6; ++Step) {
        const int X = Seed(Data, Size, 2 * Step);
        const int Y = Seed(Data, Size, 2 * Step + 1);
        Dispatch([&] { Window.PaintBoxMouseDown(nullptr, TMouseButton::mbLeft, 0, X, Y); });
        SelectedGlyph = Step == 0 ? SelectedGlyph : static_cast<int>((X * 7 + Y) % GlyphSlots);
        Window.PaintBox_editchar->Repaint();
        Dispatch(
            [&] { Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, 0, X, Y * 2); });
        Dispatch([&] { Window.PaintBox_editcharMouseMove(nullptr, 0, X - 128, Y - 128); });
        if (X % 3 == 1)
            Undo.Click();
        else if (X % 3 == 2)
            Redo.Click();
    }
    // Taking back every step gives the font as it was opened.
    for (std::size_t Step = 0; Step < 6 && EditHistory.CanUndo(); ++Step)
        Undo.Click();
    FUZZ_CHECK(!EditHistory.CanUndo());
    FUZZ_CHECK(MainFont == Opened);
    FUZZ_CHECK(!EditHistory.Modified());
    Dispatch([&] { Window.btnLoadSecondCharClick(nullptr); });
    Dispatch([&] { Window.btnImportClick(nullptr); });
    Dispatch([&] { Window.btnImportRangeClick(nullptr); });
    Window.Edit1->SetText(std::string(1, static_cast<char>(Seed(Data, Size, Size - 1) | 1)));
    Window.PaintBox->Repaint();
    Window.PaintBox_editchar->Repaint();
    // The input file is itself the copy the codes are written into.
    Dispatch([&] { Window.btnSaveLFLClick(nullptr); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgumentCount, char*** Arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    World = new TFuzzWorld;
    World->Program = std::make_unique<TApplication>(*ArgumentCount, *Arguments);
    Application->Initialize();
    // Refused files are expected; their messages need no box, and no question waits for a user.
    Application->ExceptionReporter = [](const std::string&, const std::string&) {};
    Application->MessageAsker = [](const std::string&, const std::string&, TMsgDlgType,
                                   const std::vector<TMsgDlgBtn>&) {
        return TMsgDlgBtn::mbDiscard;
    };
    Application->QueryAsker = [](const std::string&, TQuery&) { return false; };
    World->Window = std::make_unique<TForm1>();
    World->Window->DoCreate();
    World->Commands = std::make_unique<TEditorCommands>(*World->Window);
    World->Window->Show();
    QCoreApplication::processEvents();

    char Template[] = "/tmp/tessolvane-fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(Template) != nullptr);
    World->Folder = Template;
    World->InputPath = World->Folder + "/input.ff1";
    World->OtherPath = World->Folder + "/other.ff1";
    // Another font: slot 3 of 2 x 2 pixels, MaxWidth 9, height 2.
    std::uint8_t Other[390] = {2, 9};
    Other[2 + 3] = 2;
    Other[130 + 6] = 386 & 0xFF;
    Other[130 + 7] = 386 >> 8;
    Other[386] = 0xE4;
    Other[387] = 0x1B;
    WriteFile(World->OtherPath, Other, sizeof Other);
    LoadFont(World->OtherPath, World->Other);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    WriteFile(World->InputPath, Data, Size);
    LoadBothWays(World->InputPath);
    ResetProgramState();
    World->Window->FormCreate(nullptr);
    ExerciseWindow(Data, Size);
    // Shows what the handlers painted and lets the toolkit finish its own work, as the event loop
    // would.
    QCoreApplication::processEvents();
    return 0;
}
