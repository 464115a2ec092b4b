// The menu bar above the window's designed area, and what its items show as the history changes.

#include "editor/EditorCommands.h"
#include "editor/Unit1.h"

#include <functional>

TEditorCommands::TEditorCommands(TForm1& Form)
    : ImportDialog(std::make_unique<TOpenDialog>(Form)),
      SaveDialog(std::make_unique<TSaveDialog>(Form)), Form(Form) {
    ImportDialog->Filter = "BDF or text font (*.bdf, *.txt)|*.bdf;*.txt|All files|*";
    SaveDialog->Filter = "FF_1 font (*.ff1)|*.ff1|BDF font (*.bdf)|*.bdf|Text form (*.txt)|*.txt";
    SaveDialog->Title = "Save As";
    CreateMenus();
    EditHistory.OnChange = [this] { UpdateCommands(); };
    UpdateCommands();
}

TEditorCommands::~TEditorCommands() {
    EditHistory.OnChange = nullptr;
}

void TEditorCommands::CreateMenus() {
    MainMenu = std::make_unique<TMainMenu>(Form);
    const auto Bind = [this](void (TEditorCommands::*Handler)(TObject*)) -> TNotifyEvent {
        return std::bind_front(Handler, this);
    };
    TMenuItem* File = MainMenu->AddMenu("&File");
    FileNew = File->Add("&New...", Bind(&TEditorCommands::FileNewClick), {"Ctrl+N"});
    FileOpen =
        File->Add("&Open FF_1...", std::bind_front(&TForm1::btnOpenCharClick, &Form), {"Ctrl+O"});
    FileImport = File->Add("&Import BDF or text...", Bind(&TEditorCommands::FileImportClick));
    File->Add("-");
    FileSave = File->Add("&Save", Bind(&TEditorCommands::FileSaveClick), {"Ctrl+S"});
    FileSaveAs =
        File->Add("Save &As...", Bind(&TEditorCommands::FileSaveAsClick), {"Ctrl+Shift+S"});
    FileRevert = File->Add("&Revert", Bind(&TEditorCommands::FileRevertClick));
    File->Add("-");
    FileQuit = File->Add("&Quit", Bind(&TEditorCommands::FileQuitClick), {"Ctrl+Q"});

    TMenuItem* Edit = MainMenu->AddMenu("&Edit");
    EditUndo = Edit->Add("&Undo", Bind(&TEditorCommands::EditUndoClick), {"Ctrl+Z"});
    EditRedo =
        Edit->Add("&Redo", Bind(&TEditorCommands::EditRedoClick), {"Ctrl+Shift+Z", "Ctrl+Y"});

    TMenuItem* Help = MainMenu->AddMenu("&Help");
    HelpShortcuts =
        Help->Add("&Keyboard shortcuts", Bind(&TEditorCommands::HelpShortcutsClick), {"F1"});
    HelpAbout = Help->Add("&About Tessolvane", Bind(&TEditorCommands::HelpAboutClick));
}

void TEditorCommands::UpdateCommands() {
    const bool HasFont = MainFont.GlyphCount > 0;
    Form.btnSaveChar->SetEnabled(EditHistory.Modified());
    FileSave->SetEnabled(HasFont);
    FileSaveAs->SetEnabled(HasFont);
    FileRevert->SetEnabled(!FontFileName.empty());
    EditUndo->SetEnabled(EditHistory.CanUndo());
    EditRedo->SetEnabled(EditHistory.CanRedo());
}
