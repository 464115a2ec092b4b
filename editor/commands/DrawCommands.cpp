// The Draw menu: which pen every glyph view of the document paints with.

#include "editor/commands/EditorCommands.h"

void CreateDrawMenu(TEditorCommands& Commands, TMenuItem& Draw) {
    const auto AddPen = [&](const char* Caption, TPenKind Kind, const char* Key) {
        TMenuItem* Item = Draw.Add(
            Caption, [&Commands, Kind](TObject*) { Commands.Document.PenKind = Kind; }, {Key});
        Item->SetRadioGroup(1);
        Item->SetChecked(Kind == Commands.Document.PenKind);
        Commands.Items.Pens.push_back(Item);
    };
    AddPen("&Toggle", TPenKind::Toggle, "Ctrl+T");
    AddPen("&White", TPenKind::White, "Ctrl+1");
    AddPen("&Grey", TPenKind::Grey, "Ctrl+2");
    AddPen("&Silver", TPenKind::Silver, "Ctrl+3");
    AddPen("&Empty", TPenKind::Empty, "Ctrl+Shift+E");
}
