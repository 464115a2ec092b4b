// The menu bar and the tool bar above the window's designed area, and what their items show as
// the history changes.

#include "editor/EditorCommands.h"
#include "editor/GlyphForm.h"
#include "editor/PreviewForm.h"
#include "editor/StatusLine.h"
#include "editor/Unit1.h"

// Makes a click handler from a plain function, ignoring the sender. Commands is held by reference,
// so the handler must not be called once the commands are gone.
TNotifyEvent Run(TEditorCommands& Commands, void (*Handler)(TEditorCommands& Commands)) {
    return [&Commands, Handler](TObject*) { Handler(Commands); };
}

// Form in the initialisers and the body is the parameter, which hides the member of that name, so
// the dialogs do not depend on the order in which members are initialised.
TEditorCommands::TEditorCommands(TForm1& Form)
    : Form(Form), ImportDialog(std::make_unique<TOpenDialog>(Form)),
      GlyphSourceDialog(std::make_unique<TOpenDialog>(Form)),
      SaveDialog(std::make_unique<TSaveDialog>(Form)) {
    ImportDialog->Filter = "BDF or text font (*.bdf, *.txt)|*.bdf;*.txt|All files|*";
    GlyphSourceDialog->Filter =
        "FF_1, BDF or text font (*.ff1, *.bdf, *.txt)|*.ff1;*.bdf;*.txt|All files|*";
    // The order of these kinds matters: FormatToSave takes filter 2 as BDF, 3 as text and any
    // other as FF_1 when the file name's extension does not decide.
    SaveDialog->Filter = "FF_1 font (*.ff1)|*.ff1|BDF font (*.bdf)|*.bdf|Text form (*.txt)|*.txt";
    SaveDialog->Title = "Save As";
    // The menus come first, because the tool bar is made from their items and UpdateCommands works
    // through the Followers that CreateMenus fills in.
    CreateMenus();
    CreateToolBar();
    Status = std::make_unique<TStatusLine>(Form);
    // The one change to a designed control: "Save FF_1" saves, and is enabled while there are
    // edits to save.
    Form.btnSaveChar->OnClick = [this](TObject*) { Save(); };
    Form.OnDiscardQuery = [this](TObject*, bool& CanDiscard) { CanDiscard = ConfirmDiscard(); };
    Form.OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = ConfirmDiscard(); };
    EditHistory.OnChange = [this] {
        UpdateCommands();
        FontViews.HistoryChanged();
    };
    // Sets the starting state by hand, as OnChange only runs once something changes the history.
    UpdateCommands();
}

// The form and the history are not owned here, and handlers set in the constructor capture this,
// so they are taken off before the object goes.
TEditorCommands::~TEditorCommands() {
    EditHistory.OnChange = nullptr;
    Form.PaintBox->OnDblClick = nullptr;
    Form.btnSaveChar->OnClick = nullptr;
    Form.OnDiscardQuery = nullptr;
    Form.OnCloseQuery = nullptr;
}

void TEditorCommands::CreateMenus() {
    MainMenu = std::make_unique<TMainMenu>(Form);
    CreateFileMenu(*this, *MainMenu->AddMenu("&File"));
    CreateEditMenu(*this, *MainMenu->AddMenu("&Edit"));
    CreateDrawMenu(*this, *MainMenu->AddMenu("&Draw"));
    CreateGlyphMenu(*this, *MainMenu->AddMenu("&Glyph"));
    CreateFontMenu(*this, *MainMenu->AddMenu("F&ont"));
    CreateViewMenu(*this, *MainMenu->AddMenu("&View"));
    CreateHelpMenu(*this, *MainMenu->AddMenu("&Help"));
    const TMenuItem& File = *MainMenu->Find("File");
    const TMenuItem& Edit = *MainMenu->Find("Edit");
    // Looked up once by caption, without the & that marks the access key. UpdateCommands uses
    // these pointers unchecked, so a caption changed where the item is made must be changed here
    // too.
    Followers = {File.Find("Save"),     File.Find("Save As..."), File.Find("Revert"),
                 Edit.Find("Undo"),     Edit.Find("Redo"),       MainMenu->Find("Glyph"),
                 MainMenu->Find("Font")};
}

void TEditorCommands::CreateToolBar() {
    ToolBar = std::make_unique<TToolBar>(Form);
    // The buttons are given the menu's own items rather than copies, so a pen added to the Draw
    // menu gets a button as well.
    for (const auto& Pen : MainMenu->Find("Draw")->Items())
        ToolBar->Add(Pen.get());
    ToolBar->AddSeparator();
    ToolBar->Add(MainMenu->Find("Edit")->Find("Undo"));
    ToolBar->Add(MainMenu->Find("Edit")->Find("Redo"));
    ToolBar->AddSeparator();
    ToolBar->Add(MainMenu->Find("View")->Find("Glyph window"));
    ToolBar->Add(MainMenu->Find("View")->Find("Text preview"));
}

void TEditorCommands::UpdateCommands() {
    const bool HasFont = MainFont.GlyphCount > 0;
    Form.btnSaveChar->SetEnabled(EditHistory.Modified());
    Followers.Save->SetEnabled(HasFont);
    Followers.SaveAs->SetEnabled(HasFont);
    // Revert needs a file to read again, not edits: after an import or a new font the name is
    // empty and the item is disabled.
    Followers.Revert->SetEnabled(!FontFileName.empty());
    Followers.Undo->SetEnabled(EditHistory.CanUndo());
    Followers.Redo->SetEnabled(EditHistory.CanRedo());
    // Without glyphs, the items directly in these two menus are disabled together, whatever slot
    // is selected.
    for (const TMenuItem* Menu : {Followers.GlyphMenu, Followers.FontMenu})
        for (const auto& Item : Menu->Items())
            Item->SetEnabled(HasFont);
}
