// The menu bar and the tool bar above the window's designed area, and what their items show as
// the history changes.

#include "editor/commands/EditorCommands.h"
#include "editor/commands/TargetExport.h"
#include "editor/views/DesignCheckForm.h"
#include "editor/views/DevicePreviewForm.h"
#include "editor/views/FontTableForm.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/PreviewForm.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "interchange/FileFormats.h"

#include <algorithm>

TNotifyEvent Run(TEditorCommands& Commands, void (*Handler)(TEditorCommands& Commands)) {
    return [&Commands, Handler](TObject*) { Handler(Commands); };
}

TEditorCommands::TEditorCommands(TForm1& Form)
    : Form(Form), Document(Form.Document), FontDialog(std::make_unique<TOpenDialog>(Form)),
      GlyphSourceDialog(std::make_unique<TOpenDialog>(Form)),
      SaveDialog(std::make_unique<TSaveDialog>(Form)),
      ExportDialog(std::make_unique<TSaveDialog>(Form)),
      TargetDialog(std::make_unique<TSaveDialog>(Form)) {
    const std::string AllFiles = "|All files|*";
    FontDialog->Filter = JointFilterOf(ReadFormats()) + "|" + FilterOf(ReadFormats()) + AllFiles;
    GlyphSourceDialog->Filter = FontDialog->Filter;
    SaveDialog->Filter = FilterOf(FontFormats());
    // Open FF_1... offers FF_1 fonts first, and every file as before.
    Form.OpenDialog->Filter = FilterOf({&Ff1FileFormat()}) + AllFiles;
    SaveDialog->Title = "Save As";
    ExportDialog->Filter = SaveDialog->Filter + "|" + FilterOf(TargetFormats());
    ExportDialog->Title = "Export selection";
    TargetDialog->Title = "Export";
    CreateMenus();
    CreateToolBar();
    DesignWatch = std::make_unique<TDesignWatch>(Document);
    Status = std::make_unique<TStatusLine>(Form, Document);
    Status->CountDesignFindings(*DesignWatch);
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
        if (Change.Kind == TFontChange::TKind::Drawing)
            ShowDrawing(*this);
        // Only another range, another slot or another font can change what the captions count.
        if (Change.Kind == TFontChange::TKind::Selection || Change.Kind == TFontChange::TKind::Font)
            UpdateCaptions();
        if (Change.Kind == TFontChange::TKind::Selection ||
            Change.Kind == TFontChange::TKind::Font ||
            Change.Kind == TFontChange::TKind::CellSelection)
            ShowCellSelection(*this);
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
    Items.GlyphMenu = MainMenu->AddMenu("&Glyph");
    CreateGlyphMenu(*this, *Items.GlyphMenu);
    Items.FontMenu = MainMenu->AddMenu("F&ont");
    CreateFontMenu(*this, *Items.FontMenu);
    CreateViewMenu(*this, *MainMenu->AddMenu("&View"));
    CreateHelpMenu(*this, *MainMenu->AddMenu("&Help"));
}

void TEditorCommands::CreateToolBar() {
    ToolBar = std::make_unique<TToolBar>(Form);
    for (TMenuItem* Pen : Items.Pens)
        ToolBar->Add(Pen);
    ToolBar->AddSeparator();
    ToolBar->Add(Items.Undo);
    ToolBar->Add(Items.Redo);
    ToolBar->AddSeparator();
    ToolBar->Add(Items.GlyphWindow);
    ToolBar->Add(Items.TextPreview);
    // The tools have a bar of their own under it, so that every button of both is in view.
    DrawingBar = std::make_unique<TToolBar>(Form);
    for (TMenuItem* Tool : Items.Tools)
        DrawingBar->Add(Tool);
    DrawingBar->AddSeparator();
    for (TMenuItem* Mirror : Items.Mirrors)
        DrawingBar->Add(Mirror);
    DrawingBar->Add(Items.PixelPerfect);
}

TMenuItem* TEditorCommands::AddRangeCommand(TMenuItem& Menu, const std::string& Caption,
                                            TNotifyEvent OnClick,
                                            const std::vector<std::string>& ShortCuts,
                                            TCounted Counted) {
    TMenuItem* Item = Menu.Add(Caption, std::move(OnClick), ShortCuts);
    RangeItems.push_back({Item, Caption, Counted});
    return Item;
}

void TEditorCommands::UpdateCommands() {
    const bool HasFont = Document.Font.GlyphCount > 0;
    Form.btnSaveChar->SetEnabled(Document.History.Modified());
    Items.Save->SetEnabled(HasFont);
    Items.SaveAs->SetEnabled(HasFont);
    Items.Export->SetEnabled(HasFont);
    Items.ExportSelection->SetEnabled(HasFont);
    // Only a file the font was read from or saved to is its own to go back to.
    Items.Revert->SetEnabled(Document.FileIdentity.has_value());
    Items.Undo->SetEnabled(Document.History.CanUndo());
    Items.Redo->SetEnabled(Document.History.CanRedo());
    Items.SelectAll->SetEnabled(HasFont);
    // The items that act on a range are enabled by UpdateCaptions, which counts what they change,
    // and the turns by ShowCellSelection: an item set back and forth costs its shortcuts' upkeep.
    for (const TMenuItem* Menu : {Items.GlyphMenu, Items.FontMenu})
        for (const auto& Item : Menu->Items())
            if (std::none_of(RangeItems.begin(), RangeItems.end(),
                             [&](const TRangeItem& Range) { return Range.Item == Item.get(); }) &&
                std::find(Items.Turns.begin(), Items.Turns.end(), Item.get()) == Items.Turns.end())
                Item->SetEnabled(HasFont);
    ShowCellSelection(*this);
}

void TEditorCommands::UpdateCaptions() {
    const bool HasFont = Document.Font.GlyphCount > 0;
    std::vector<int> Range;
    if (HasFont && Document.RangeCount() > 1)
        Range = Document.SlotsSelected();
    const auto Present = std::count_if(Range.begin(), Range.end(), [this](int Slot) {
        return Document.Font.Letters[Slot].Present;
    });
    const auto Empty = static_cast<long>(Range.size()) - Present;
    for (const auto& [Item, Caption, Counted] : RangeItems) {
        if (Range.empty()) {
            Item->SetCaption(Caption);
            Item->SetEnabled(HasFont);
            continue;
        }
        const bool Making = Counted == TCounted::EmptySlots;
        const long Count = Making ? Empty : Present;
        Item->SetCaption(Caption + " (" + std::to_string(Count) +
                         (Making ? " empty slot" : " glyph") + (Count == 1 ? ")" : "s)"));
        // A range the command would change nothing of: no empty slot to make a glyph in, or no
        // glyph to change.
        Item->SetEnabled(HasFont && Count > 0);
    }
}
