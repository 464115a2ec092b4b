// The menu bar and the tool bar above the window's designed area, and what their items show as
// the history changes.

#include "editor/EditorCommands.h"
#include "editor/PreviewForm.h"
#include "editor/Unit1.h"

#include <functional>

namespace {

// A menu item's OnClick that calls a handler of the commands.
TNotifyEvent Bind(TEditorCommands* Commands, void (TEditorCommands::*Handler)(TObject*)) {
    return std::bind_front(Handler, Commands);
}

} // namespace

TEditorCommands::TEditorCommands(TForm1& Form)
    : ImportDialog(std::make_unique<TOpenDialog>(Form)),
      GlyphSourceDialog(std::make_unique<TOpenDialog>(Form)),
      SaveDialog(std::make_unique<TSaveDialog>(Form)), Form(Form) {
    ImportDialog->Filter = "BDF or text font (*.bdf, *.txt)|*.bdf;*.txt|All files|*";
    GlyphSourceDialog->Filter =
        "FF_1, BDF or text font (*.ff1, *.bdf, *.txt)|*.ff1;*.bdf;*.txt|All files|*";
    SaveDialog->Filter = "FF_1 font (*.ff1)|*.ff1|BDF font (*.bdf)|*.bdf|Text form (*.txt)|*.txt";
    SaveDialog->Title = "Save As";
    CreateMenus();
    CreateToolBar();
    ChoosePen(TEditorPen::Toggle);
    EditHistory.OnChange = [this] { UpdateCommands(); };
    UpdateCommands();
}

TEditorCommands::~TEditorCommands() {
    EditHistory.OnChange = nullptr;
}

void TEditorCommands::CreateMenus() {
    MainMenu = std::make_unique<TMainMenu>(Form);
    CreateFileMenu();
    TMenuItem* Edit = MainMenu->AddMenu("&Edit");
    EditUndo = Edit->Add("&Undo", Bind(this, &TEditorCommands::EditUndoClick), {"Ctrl+Z"});
    EditRedo =
        Edit->Add("&Redo", Bind(this, &TEditorCommands::EditRedoClick), {"Ctrl+Shift+Z", "Ctrl+Y"});
    CreateDrawMenu();
    CreateGlyphMenu();
    CreateFontMenu();
    TMenuItem* View = MainMenu->AddMenu("&View");
    ViewPreview =
        View->Add("&Text preview", Bind(this, &TEditorCommands::ViewPreviewClick), {"Ctrl+P"});
    TMenuItem* Help = MainMenu->AddMenu("&Help");
    HelpShortcuts =
        Help->Add("&Keyboard shortcuts", Bind(this, &TEditorCommands::HelpShortcutsClick), {"F1"});
    HelpAbout = Help->Add("&About Tessolvane", Bind(this, &TEditorCommands::HelpAboutClick));
}

void TEditorCommands::CreateFileMenu() {
    TMenuItem* File = MainMenu->AddMenu("&File");
    FileNew = File->Add("&New...", Bind(this, &TEditorCommands::FileNewClick), {"Ctrl+N"});
    FileNewFromTypeface = File->Add("New from a &typeface...",
                                    Bind(this, &TEditorCommands::FileNewFromTypefaceClick));
    FileOpen =
        File->Add("&Open FF_1...", std::bind_front(&TForm1::btnOpenCharClick, &Form), {"Ctrl+O"});
    FileImport = File->Add("&Import BDF or text...", Bind(this, &TEditorCommands::FileImportClick));
    File->Add("-");
    FileSave = File->Add("&Save", Bind(this, &TEditorCommands::FileSaveClick), {"Ctrl+S"});
    FileSaveAs =
        File->Add("Save &As...", Bind(this, &TEditorCommands::FileSaveAsClick), {"Ctrl+Shift+S"});
    FileRevert = File->Add("&Revert", Bind(this, &TEditorCommands::FileRevertClick));
    File->Add("-");
    FileQuit = File->Add("&Quit", Bind(this, &TEditorCommands::FileQuitClick), {"Ctrl+Q"});
}

void TEditorCommands::CreateDrawMenu() {
    TMenuItem* Draw = MainMenu->AddMenu("&Draw");
    const auto AddPen = [&](const char* Caption, TEditorPen Choice, const char* Key) {
        TMenuItem* Item =
            Draw->Add(Caption, [this, Choice](TObject*) { ChoosePen(Choice); }, {Key});
        Item->SetRadioGroup(1);
        return Item;
    };
    DrawToggle = AddPen("&Toggle", TEditorPen::Toggle, "Ctrl+T");
    DrawWhite = AddPen("&White", TEditorPen::White, "Ctrl+1");
    DrawGrey = AddPen("&Grey", TEditorPen::Grey, "Ctrl+2");
    DrawSilver = AddPen("&Silver", TEditorPen::Silver, "Ctrl+3");
    DrawEmpty = AddPen("&Empty", TEditorPen::Empty, "Ctrl+0");
}

void TEditorCommands::CreateGlyphMenu() {
    TMenuItem* Glyph = MainMenu->AddMenu("&Glyph");
    GlyphNew =
        Glyph->Add("&New glyph...", Bind(this, &TEditorCommands::GlyphNewClick), {"Ctrl+Shift+N"});
    GlyphDelete = Glyph->Add("&Delete glyph", Bind(this, &TEditorCommands::GlyphDeleteClick),
                             {"Ctrl+Shift+Del"});
    GlyphClear = Glyph->Add("C&lear", Bind(this, &TEditorCommands::GlyphClearClick), {"Ctrl+Del"});
    GlyphSetWidth = Glyph->Add("Set &width...", Bind(this, &TEditorCommands::GlyphSetWidthClick),
                               {"Ctrl+Shift+W"});
    Glyph->Add("-");
    const auto AddShift = [&](const char* Caption, int DeltaX, int DeltaY, const char* Key) {
        return Glyph->Add(
            Caption, [this, DeltaX, DeltaY](TObject*) { GlyphShiftClick(DeltaX, DeltaY); }, {Key});
    };
    GlyphShiftLeft = AddShift("Shift le&ft", -1, 0, "Ctrl+Left");
    GlyphShiftRight = AddShift("Shift &right", 1, 0, "Ctrl+Right");
    GlyphShiftUp = AddShift("Shift &up", 0, -1, "Ctrl+Up");
    GlyphShiftDown = AddShift("Shift d&own", 0, 1, "Ctrl+Down");
    GlyphFlipHorizontally =
        Glyph->Add("Flip &horizontally", Bind(this, &TEditorCommands::GlyphFlipHorizontallyClick),
                   {"Ctrl+Shift+H"});
    GlyphFlipVertically =
        Glyph->Add("Flip &vertically", Bind(this, &TEditorCommands::GlyphFlipVerticallyClick),
                   {"Ctrl+Shift+V"});
    Glyph->Add("-");
    GlyphCopy = Glyph->Add("&Copy", Bind(this, &TEditorCommands::GlyphCopyClick), {"Ctrl+C"});
    GlyphPaste = Glyph->Add("&Paste", Bind(this, &TEditorCommands::GlyphPasteClick), {"Ctrl+V"});
    Glyph->Add("-");
    GlyphPrevious =
        Glyph->Add("Pre&vious slot", [this](TObject*) { GlyphStepClick(-1); }, {"PgUp"});
    GlyphNext = Glyph->Add("Ne&xt slot", [this](TObject*) { GlyphStepClick(1); }, {"PgDown"});
}

void TEditorCommands::CreateFontMenu() {
    TMenuItem* Font = MainMenu->AddMenu("F&ont");
    FontSetHeight =
        Font->Add("Set glyph &height...", Bind(this, &TEditorCommands::FontSetHeightClick));
    FontImportGlyphs = Font->Add("&Import glyphs...",
                                 Bind(this, &TEditorCommands::FontImportGlyphsClick), {"Ctrl+I"});
}

void TEditorCommands::CreateToolBar() {
    ToolBar = std::make_unique<TToolBar>(Form);
    for (TMenuItem* Item : {DrawToggle, DrawWhite, DrawGrey, DrawSilver, DrawEmpty})
        ToolBar->Add(Item);
    ToolBar->AddSeparator();
    for (TMenuItem* Item : {EditUndo, EditRedo})
        ToolBar->Add(Item);
    ToolBar->AddSeparator();
    ToolBar->Add(ViewPreview);
}

void TEditorCommands::UpdateCommands() {
    const bool HasFont = MainFont.GlyphCount > 0;
    Form.btnSaveChar->SetEnabled(EditHistory.Modified());
    FileSave->SetEnabled(HasFont);
    FileSaveAs->SetEnabled(HasFont);
    FileRevert->SetEnabled(!FontFileName.empty());
    EditUndo->SetEnabled(EditHistory.CanUndo());
    EditRedo->SetEnabled(EditHistory.CanRedo());
    for (TMenuItem* Item :
         {GlyphNew, GlyphDelete, GlyphClear, GlyphSetWidth, GlyphShiftLeft, GlyphShiftRight,
          GlyphShiftUp, GlyphShiftDown, GlyphFlipHorizontally, GlyphFlipVertically, GlyphCopy,
          GlyphPaste, GlyphPrevious, GlyphNext, FontSetHeight, FontImportGlyphs})
        Item->SetEnabled(HasFont);
}
