// The View menu: the glyph window, the font table, the text preview, the device preview and the
// design check, which follow every change of the font and of the selection.

#include "editor/commands/EditorCommands.h"
#include "editor/views/DesignCheckForm.h"
#include "editor/views/DevicePreviewForm.h"
#include "editor/views/FontTableForm.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/PreviewForm.h"
#include "editor/window/Unit1.h"

namespace {

// Files dropped onto a window of the editor open as they do on the main window, and coming back to
// it looks at the font's file on disk as coming back to the main window does.
void BindFileEvents(TEditorCommands& Commands, TForm& Window) {
    Window.OnDropFiles = [&Commands](TObject*, const std::vector<std::string>& Files) {
        Commands.DropFiles(Files);
    };
    Window.OnActivate = [&Commands](TObject*) { Commands.CheckFileOnDisk(); };
}

// The glyph window, made on first use, shown.
TGlyphForm& ShowGlyphWindow(TEditorCommands& Commands) {
    if (!Commands.GlyphWindow) {
        Commands.GlyphWindow = std::make_unique<TGlyphForm>(Commands.Document);
        BindFileEvents(Commands, *Commands.GlyphWindow);
        Commands.GlyphWindow->Status->CountDesignFindings(*Commands.DesignWatch);
        // Its first place is beside the window, whose overview it would otherwise hide.
        Commands.GlyphWindow->PlaceBeside(Commands.Form, *Commands.Form.PaintBox);
    }
    Commands.GlyphWindow->Show();
    return *Commands.GlyphWindow;
}

void GlyphWindowClick(TEditorCommands& Commands) {
    ShowGlyphWindow(Commands).Grid->SetFocus();
}

void FontTableClick(TEditorCommands& Commands) {
    if (!Commands.FontTable) {
        Commands.FontTable = std::make_unique<TFontTableForm>(Commands.Document);
        BindFileEvents(Commands, *Commands.FontTable);
        Commands.FontTable->Status->CountDesignFindings(*Commands.DesignWatch);
        Commands.FontTable->OnDblClick = Run(Commands, GlyphWindowClick);
    }
    Commands.FontTable->Show();
    Commands.FontTable->Table->SetFocus();
}

void PreviewClick(TEditorCommands& Commands) {
    if (!Commands.Preview)
        Commands.Preview = std::make_unique<TPreviewForm>(Commands.Document);
    Commands.Preview->Show();
    Commands.Preview->PaintBox->Repaint();
}

void DevicePreviewClick(TEditorCommands& Commands) {
    if (!Commands.DevicePreview) {
        Commands.DevicePreview = std::make_unique<TDevicePreviewForm>(Commands.Document);
        BindFileEvents(Commands, *Commands.DevicePreview);
    }
    Commands.DevicePreview->Show();
    Commands.DevicePreview->PaintBox->Repaint();
}

// A finding chosen in the design check is shown in the glyph window, its cursor on the first
// cell the finding names; the list keeps the keyboard.
void DesignCheckClick(TEditorCommands& Commands) {
    if (!Commands.DesignCheck) {
        Commands.DesignCheck =
            std::make_unique<TDesignCheckForm>(Commands.Document, *Commands.DesignWatch);
        BindFileEvents(Commands, *Commands.DesignCheck);
        Commands.DesignCheck->PlaceBeside(Commands.Form, *Commands.Form.PaintBox);
        Commands.DesignCheck->OnChoose = [&Commands](const TDesignFinding& Finding) {
            TGlyphForm& Glyphs = ShowGlyphWindow(Commands);
            if (!Finding.Cells.empty())
                Glyphs.SetCursor(Finding.Cells.front());
            Commands.DesignCheck->List->SetFocus();
        };
    }
    Commands.DesignCheck->Show();
    Commands.DesignCheck->List->SetFocus();
}

} // namespace

void CreateViewMenu(TEditorCommands& Commands, TMenuItem& View) {
    Commands.Items.GlyphWindow =
        View.Add("&Glyph window", Run(Commands, GlyphWindowClick), {"Ctrl+E"});
    View.Add("&Font table", Run(Commands, FontTableClick), {"Ctrl+Shift+T"});
    Commands.Items.TextPreview =
        View.Add("&Text preview", Run(Commands, PreviewClick), {"Ctrl+Shift+P"});
    View.Add("&Device preview", Run(Commands, DevicePreviewClick), {"Ctrl+Shift+D"});
    View.Add("Design &check", Run(Commands, DesignCheckClick));
    // A double click on a glyph of the overview opens it in the glyph window.
    Commands.Form.PaintBox->OnDblClick = Run(Commands, GlyphWindowClick);
}
