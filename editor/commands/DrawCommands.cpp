// The Draw menu: the level every glyph view of the document draws in, the tool that says how a
// press, a drag and a release draw, the mirror images every tool draws too, and pixel-perfect
// freehand strokes.

#include "editor/commands/EditorCommands.h"

namespace {

// The tools in the order of the menu, which is the order of Items.Tools.
struct TToolItem {
    const char* Caption;
    TToolKind Tool;
    const char* Key;
};

// ShowDrawing uses one index for this table and Items.Tools, so CreateDrawMenu must add exactly
// one item per entry, in this order.
constexpr TToolItem ToolItems[] = {
    {"Free&hand", TToolKind::Freehand, "Ctrl+Shift+B"},
    {"&Line", TToolKind::Line, "Ctrl+Shift+L"},
    {"&Rectangle", TToolKind::Rectangle, "Ctrl+Shift+R"},
    {"Filled rect&angle", TToolKind::FilledRectangle, "Ctrl+Shift+F"},
    {"&Fill", TToolKind::Fill, "Ctrl+Shift+G"},
    {"Sele&ct", TToolKind::Select, "Ctrl+Shift+M"},
};

} // namespace

void CreateDrawMenu(TEditorCommands& Commands, TMenuItem& Draw) {
    const auto AddPen = [&](const char* Caption, TPenKind Kind, const char* Key) {
        // The handler runs long after AddPen has returned, so it holds its own copy of Kind;
        // Commands is held by reference and must outlive the menu.
        TMenuItem* Item = Draw.Add(
            Caption, [&Commands, Kind](TObject*) { Commands.Document.PenKind = Kind; }, {Key});
        // Pens form group 1 and tools group 2, so choosing a tool leaves the pen's mark alone.
        Item->SetRadioGroup(1);
        // The pen's mark is set here because ShowDrawing sets the marks of tools, mirrors and
        // pixel-perfect only.
        Item->SetChecked(Kind == Commands.Document.PenKind);
        Commands.Items.Pens.push_back(Item);
    };
    AddPen("&Toggle", TPenKind::Toggle, "Ctrl+T");
    AddPen("&White", TPenKind::White, "Ctrl+1");
    AddPen("&Grey", TPenKind::Grey, "Ctrl+2");
    AddPen("&Silver", TPenKind::Silver, "Ctrl+3");
    AddPen("&Empty", TPenKind::Empty, "Ctrl+Shift+E");
    Draw.Add("-");
    for (const auto& [Caption, Tool, Key] : ToolItems) {
        TMenuItem* Item = Draw.Add(
            Caption, [&Commands, Tool](TObject*) { Commands.Document.SetTool(Tool); }, {Key});
        Item->SetRadioGroup(2);
        Commands.Items.Tools.push_back(Item);
    }
    Draw.Add("-");
    // Across points to the TMirror member that the item switches, so one handler serves both
    // directions.
    const auto AddMirror = [&](const char* Caption, bool TMirror::*Across, const char* Key) {
        // Added without a handler at first, since the handler needs the pointer that Add returns.
        TMenuItem* Item = Draw.Add(Caption, {}, {Key});
        Item->OnClick = [&Commands, Item, Across](TObject*) {
            // Changes one direction in a copy of the current mirror and sets the whole: with
            // Vertically on, ticking the horizontal item gives both.
            TMirror Mirror = Commands.Document.Mirror;
            Mirror.*Across = Item->Checked();
            Commands.Document.SetMirror(Mirror);
        };
        Commands.Items.Mirrors.push_back(Item);
    };
    AddMirror("&Mirror horizontally", &TMirror::Horizontally, "Ctrl+Shift+Y");
    AddMirror("Mirror &vertically", &TMirror::Vertically, "Ctrl+Shift+X");
    TMenuItem* Perfect = Draw.Add("&Pixel-perfect");
    Perfect->OnClick = [&Commands, Perfect](TObject*) {
        Commands.Document.SetPixelPerfect(Perfect->Checked());
    };
    Commands.Items.PixelPerfect = Perfect;
    // Comes last because ShowDrawing reaches through Items for every tool, both mirrors and the
    // pixel-perfect item, which must exist by then.
    ShowDrawing(Commands);
}

// Brings the marks in line with the document, whatever changed it; it only reads the document.
void ShowDrawing(TEditorCommands& Commands) {
    const TFontDocument& Document = Commands.Document;
    for (std::size_t Index = 0; Index < std::size(ToolItems); ++Index)
        Commands.Items.Tools[Index]->SetChecked(ToolItems[Index].Tool == Document.Tool);
    // Mirrors holds the items in the order CreateDrawMenu adds them, horizontal at 0 and vertical
    // at 1; swapping those calls would swap the marks.
    Commands.Items.Mirrors[0]->SetChecked(Document.Mirror.Horizontally);
    Commands.Items.Mirrors[1]->SetChecked(Document.Mirror.Vertically);
    Commands.Items.PixelPerfect->SetChecked(Document.PixelPerfect);
}
