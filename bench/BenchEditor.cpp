/*
 * Opens the font into the shared MainFont with an empty edit history, and handles pending events
 * before any timing starts.
 */
#include "bench/BenchEditor.h"

#include "font/FontReader.h"

#include <QCoreApplication>

TBenchEditor::TBenchEditor(const std::string& Path, int Slot) : Main(std::make_unique<TForm1>()) {
    Main->DoCreate();
    Menus = std::make_unique<TEditorCommands>(*Main);
    LoadFont(Path, MainFont);
    EditHistory.Clear();
    Main->Show();
    Main->SelectSlot(Slot);
    MainDocument.Views.FontChanged();
    QCoreApplication::processEvents();
}

TBenchEditor::~TBenchEditor() {
    // The commands were made on the window, so they go first.
    Menus.reset();
    Main.reset();
    QCoreApplication::processEvents();
}
