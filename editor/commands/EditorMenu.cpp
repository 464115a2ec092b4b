// The menu bar and the tool bar above the window's designed area, and what their items show as
// the history changes.

#include "editor/commands/EditorCommands.h"
#include "editor/commands/TargetExport.h"
#include "editor/views/FontTableForm.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/PreviewForm.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "platform/Label.h"

#include <algorithm>

TNotifyEvent Run(TEditorCommands& Commands, void (*Handler)(TEditorCommands& Commands)) {
    return [&Commands, Handler](TObject*) { Handler(Commands); };
}

TEditorCommands::TEditorCommands(TForm1& Form)
    : Form(Form), Document(Form.Document), ImportDialog(std::make_unique<TOpenDialog>(Form)),
      GlyphSourceDialog(std::make_unique<TOpenDialog>(Form)),
      SaveDialog(std::make_unique<TSaveDialog>(Form)),
      ExportDialog(std::make_unique<TSaveDialog>(Form)),
      TargetDialog(std::make_unique<TSaveDialog>(Form)) {
    ImportDialog->Filter = "BDF or text font (*.bdf, *.txt)|*.bdf;*.txt|All files|*";
    GlyphSourceDialog->Filter =
        "FF_1, BDF or text font (*.ff1, *.bdf, *.txt)|*.ff1;*.bdf;*.txt|All files|*";
    SaveDialog->Filter = "FF_1 font (*.ff1)|*.ff1|BDF font (*.bdf)|*.bdf|Text form (*.txt)|*.txt";
    // Open FF_1... offers FF_1 fonts first, and every file as before.
    Form.OpenDialog->Filter = "FF_1 font (*.ff1)|*.ff1|All files|*";
    SaveDialog->Title = "Save As";
    ExportDialog->Filter = SaveDialog->Filter + "|" + TargetFilter;
    ExportDialog->Title = "Export selection";
    TargetDialog->Title = "Export";
    CreateMenus();
    CreateToolBar();
    Status = std::make_unique<TStatusLine>(Form, Document);
    // The one change to a designed control: "Save FF_1" saves, and is enabled while there are
    // edits to save.
    Form.btnSaveChar->OnClick = [this](TObject*) { Save(); };
    Form.OnDiscardQuery = [this](TObject*, bool& CanDiscard) { CanDiscard = ConfirmDiscard(); };
    Form.OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = ConfirmDiscard(); };
    Form.OnDropFiles = [this](TObject*, const std::vector<std::string>& Files) {
        DropFiles(Files);
    };
    Form.OnActivate = [this](TObject*) { CheckFileOnDisk(); };
    View = Document.Views.Add([this](const TFontChange& Change) {
        if (Change.Kind == TFontChange::TKind::History)
            UpdateCommands();
        // Only another range, another slot or another font can change what the captions count.
        if (Change.Kind == TFontChange::TKind::Selection || Change.Kind == TFontChange::TKind::Font)
            UpdateCaptions();
    });
    UpdateCommands();
    UpdateCaptions();
}

TEditorCommands::~TEditorCommands() {
    Document.Views.Remove(View);
    Form.OnDropFiles = nullptr;
    Form.OnActivate = nullptr;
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
    Followers = {File.Find("Save"),       File.Find("Save As..."),
                 File.Find("Export..."),  File.Find("Export selection..."),
                 File.Find("Revert"),     Edit.Find("Undo"),
                 Edit.Find("Redo"),       Edit.Find("Select all"),
                 MainMenu->Find("Glyph"), MainMenu->Find("Font")};
    // Paste changes as many glyphs as the clipboard holds, and the steps through the slots none.
    for (const auto& Item : Followers.GlyphMenu->Items())
        if (!Item->Name().empty() && Item->Name() != "Paste" && !Item->Name().ends_with(" slot"))
            RangeItems.emplace_back(Item.get(), Item->Caption());
}

void TEditorCommands::CreateToolBar() {
    ToolBar = std::make_unique<TToolBar>(Form);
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
    const bool HasFont = Document.Font.GlyphCount > 0;
    Form.btnSaveChar->SetEnabled(Document.History.Modified());
    Followers.Save->SetEnabled(HasFont);
    Followers.SaveAs->SetEnabled(HasFont);
    Followers.Export->SetEnabled(HasFont);
    Followers.ExportSelection->SetEnabled(HasFont);
    Followers.Revert->SetEnabled(!Document.FileName.empty());
    Followers.Undo->SetEnabled(Document.History.CanUndo());
    Followers.Redo->SetEnabled(Document.History.CanRedo());
    Followers.SelectAll->SetEnabled(HasFont);
    // The items that act on a range are enabled by UpdateCaptions, which counts what they change.
    for (const TMenuItem* Menu : {Followers.GlyphMenu, Followers.FontMenu})
        for (const auto& Item : Menu->Items())
            if (std::none_of(RangeItems.begin(), RangeItems.end(),
                             [&](const auto& Range) { return Range.first == Item.get(); }))
                Item->SetEnabled(HasFont);
}

void TEditorCommands::UpdateCaptions() {
    std::vector<int> Range;
    if (Document.RangeCount() > 1)
        Range = SlotsToChange();
    const auto Present = std::count_if(Range.begin(), Range.end(), [this](int Slot) {
        return Document.Font.Letters[Slot].Present;
    });
    const auto Empty = static_cast<long>(Range.size()) - Present;
    const bool HasFont = Document.Font.GlyphCount > 0;
    for (const auto& [Item, Caption] : RangeItems) {
        if (Range.empty()) {
            Item->SetCaption(Caption);
            Item->SetEnabled(HasFont);
            continue;
        }
        const bool Making = StripAccelerators(Caption) == "New glyph...";
        const long Count = Making ? Empty : Present;
        Item->SetCaption(Caption + " (" + std::to_string(Count) +
                         (Making ? " empty slot" : " glyph") + (Count == 1 ? ")" : "s)"));
        // A range the command would change nothing of: no empty slot to make a glyph in, or no
        // glyph to change.
        Item->SetEnabled(HasFont && Count > 0);
    }
}
