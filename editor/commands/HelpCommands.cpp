// The Help menu: the keyboard shortcuts, read from the menu itself, and the program's version.

#include "editor/commands/EditorCommands.h"
#include "platform/CodePages.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"

namespace {

// A menu's caption, in ANSI as the menus keep theirs, as the dialog shows text: in UTF-8.
std::string Utf8OfAnsi(const std::string& Text) {
    std::string Converted;
    // A plain char may be signed, so each byte is made unsigned before it is looked up: 0xE9, held
    // as -23, becomes 233 and not a negative index. Each ANSI byte is one character, but it may
    // add several bytes to the result.
    for (const char Character : Text)
        Converted += Utf8Of(AnsiCharToUnicode(static_cast<std::uint8_t>(Character)));
    return Converted;
}

// Walks the menu depth first and appends to Text one line for each item that has shortcuts. Path
// holds the captions above the item, each followed by " > ", so a nested item shows the whole way
// to it.
void ListShortcuts(const TMenuItem& Menu, const std::string& Path, std::string& Text) {
    for (const auto& Item : Menu.Items()) {
        const std::string Name = Path + Utf8OfAnsi(Item->Name());
        // An item with a submenu is descended into first, so its children's lines come before any
        // line of its own.
        if (!Item->Items().empty())
            ListShortcuts(*Item, Name + " > ", Text);
        // The first shortcut starts a new line with the item's name and the others follow after
        // commas, as in "File > Save: Ctrl+S, F2". An item without shortcuts adds nothing.
        for (std::size_t Index = 0; Index < Item->ShortCuts().size(); ++Index)
            Text += (Index == 0 ? "\n" + Name + ": " : ", ") + Item->ShortCuts()[Index];
    }
}

// The keys of the glyph window's pixel grid, which no menu lists.
const char* const GlyphWindowKeys =
    "\n\nIn the glyph window's pixels:\n"
    "Arrows: move the cursor a pixel; Home, End: to the ends of its row\n"
    "1, 2, 3: set the pixel white, grey, silver; 0, Delete: set it empty\n"
    "Space: toggle it, as a click of the Toggle pen\n"
    "Shift+arrows: move and paint with the Draw menu's level, one undo step a run\n"
    "B, L, U, Shift+U, G, M: Freehand, Line, Rectangle, Filled rectangle, Fill, Select\n"
    "Enter: start a line, a rectangle or a selection at the cursor, or end it there; fill from "
    "the cursor; put a selection down\n"
    "Arrows while cells are selected: move them, one undo step a run; Delete: empty them\n"
    "Escape: take back the shape under way, or end the selection\n"
    "Alt+arrows: move the reference of View > Reference... a cell\n"
    "Ctrl+=, Ctrl+-, Ctrl+wheel: zoom in and out; Ctrl+0: fit the glyph to the window\n"
    "Page Up, Page Down: the previous and the next slot";

// The keys and clicks of the font table.
const char* const FontTableKeys =
    "\n\nIn the font table:\n"
    "Arrows: select the next slot in the grid; Shift+arrows, Shift+click: select a range from "
    "the anchor\n"
    "Ctrl+click: add a slot to the selection, or take it out\n"
    "Double click: open the slot in the glyph window\n"
    "Ctrl+=, Ctrl+-, Ctrl+wheel: zoom the glyphs from 1 to 8\n"
    "With a range selected, the Glyph menu's commands change every glyph of it as one step, "
    "and File > Export selection... writes those glyphs alone.\n"
    "A font file dropped on a window opens; one dropped on the Import glyphs dialog is its "
    "source.";

void ShortcutsClick(TEditorCommands& Commands) {
    std::string Text = "Keyboard shortcuts (they work whichever control has the focus):\n";
    // The menu is read afresh on every click, so the list shows the shortcuts as they stand then.
    // The heading ends in a newline and every entry begins with one, which leaves a blank line
    // between them.
    for (const auto& Menu : Commands.MainMenu->Items())
        ListShortcuts(*Menu, Menu->Name() + " > ", Text);
    MessageDlg(Text + GlyphWindowKeys + FontTableKeys, TMsgDlgType::mtInformation,
               {TMsgDlgBtn::mbOK});
}

void AboutClick(TEditorCommands&) {
    // The version is joined to the text around it by the compiler, so TESSOLVANE_VERSION has to be
    // a string literal.
    MessageDlg("Tessolvane " TESSOLVANE_VERSION
               "\n\nAn editor of FF_1 bitmap fonts: 128 glyph slots, one height, four pixel codes.",
               TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

} // namespace

void CreateHelpMenu(TEditorCommands& Commands, TMenuItem& Help) {
    Help.Add("&Keyboard shortcuts", Run(Commands, ShortcutsClick), {"F1"});
    Help.Add("&About Tessolvane", Run(Commands, AboutClick));
}
