// The Help menu: the keyboard shortcuts, read from the menu itself, and the program's version.

#include "editor/EditorCommands.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"

namespace {

// Walks the menu depth first and appends to Text; Path carries the captions above, each already
// followed by " > ".
void ListShortcuts(const TMenuItem& Menu, const std::string& Path, std::string& Text) {
    for (const auto& Item : Menu.Items()) {
        const std::string Name = Path + StripAccelerators(Item->Caption());
        if (!Item->Items().empty())
            ListShortcuts(*Item, Name + " > ", Text);
        // The first shortcut starts a new line with the item's name and later ones follow after a
        // comma, as in "Name: Ctrl+Shift+Z, Ctrl+Y". An item without shortcuts adds nothing.
        for (std::size_t Index = 0; Index < Item->ShortCuts().size(); ++Index)
            Text += (Index == 0 ? "\n" + Name + ": " : ", ") + Item->ShortCuts()[Index];
    }
}

void ShortcutsClick(TEditorCommands& Commands) {
    std::string Text = "Keyboard shortcuts (they work whichever control has the focus):\n";
    // The top menus give only the start of the path; shortcuts are collected from the items below
    // them.
    for (const auto& Menu : Commands.MainMenu->Items())
        ListShortcuts(*Menu, StripAccelerators(Menu->Caption()) + " > ", Text);
    MessageDlg(Text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

void AboutClick(TEditorCommands&) {
    // The version is joined to its neighbours at compile time, so the macro must expand to a
    // string literal.
    MessageDlg("Tessolvane " TESSOLVANE_VERSION
               "\n\nAn editor of FF_1 bitmap fonts: 128 glyph slots, one height, four pixel codes.",
               TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

} // namespace

void CreateHelpMenu(TEditorCommands& Commands, TMenuItem& Help) {
    Help.Add("&Keyboard shortcuts", Run(Commands, ShortcutsClick), {"F1"});
    Help.Add("&About Tessolvane", Run(Commands, AboutClick));
}
