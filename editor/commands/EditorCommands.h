#pragma once

// What the window offers beyond its design: a menu bar and a tool bar above the 771 x 490 area
// with the file commands, undo and redo, the pens, the glyph and font commands, the text preview
// and help, and the guard that asks before unsaved edits are dropped. The commands act on the
// window and on the document it shows; neither knows anything of them.
//
// Each menu's file holds its handlers and the items that call them. A handler that changes the
// font does it through the document's Change (or ReplaceFont, for a whole new font), with an
// operation of edit/ that makes the change.

#include "editor/document/FontDocument.h"
#include "interchange/FileFormats.h"
#include "platform/Menus.h"
#include "platform/OpenDialog.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TForm1;
class TFontTableForm;
class TGlyphForm;
class TPreviewForm;
class TDevicePreviewForm;
class TDesignCheckForm;
class TDesignWatch;
class TStatusLine;
class TEditorCommands;

// A menu item's OnClick that runs a handler of a menu's file.
TNotifyEvent Run(TEditorCommands& Commands, void (*Handler)(TEditorCommands& Commands));

// The menus, each filled by its file, in the order of the menu bar.
void CreateFileMenu(TEditorCommands& Commands, TMenuItem& Menu);
void CreateEditMenu(TEditorCommands& Commands, TMenuItem& Menu);
void CreateDrawMenu(TEditorCommands& Commands, TMenuItem& Menu);
void CreateGlyphMenu(TEditorCommands& Commands, TMenuItem& Menu);
void CreateFontMenu(TEditorCommands& Commands, TMenuItem& Menu);
void CreateViewMenu(TEditorCommands& Commands, TMenuItem& Menu);
void CreateHelpMenu(TEditorCommands& Commands, TMenuItem& Menu);
// The Draw menu's items show the document's tool and switches as they stand.
void ShowDrawing(TEditorCommands& Commands);
// The commands that need a selection of cells, or a glyph as wide as it is high, are enabled as
// the document stands.
void ShowCellSelection(TEditorCommands& Commands);

// The one file of a drop; raises when more than one was dropped.
const std::string& OneDroppedFile(const std::vector<std::string>& Files);

class TEditorCommands {
public:
    // Adds the bars to Form, which must outlive the commands, and binds the events of the window
    // that the commands answer: closing, "Save FF_1" and the guard of "Open FF_1...".
    explicit TEditorCommands(TForm1& Form);
    ~TEditorCommands();

    TForm1& Form;
    // The document the window shows, which the commands act on.
    TFontDocument& Document;
    std::unique_ptr<TMainMenu> MainMenu;
    std::unique_ptr<TToolBar> ToolBar;
    std::unique_ptr<TToolBar> DrawingBar;
    // File > Open...'s dialog, which offers fonts of every kind that is read.
    std::unique_ptr<TOpenDialog> FontDialog;
    std::unique_ptr<TOpenDialog> GlyphSourceDialog;
    std::unique_ptr<TSaveDialog> SaveDialog;
    std::unique_ptr<TSaveDialog> ExportDialog;
    // Where File > Export... writes a font for LVGL, Adafruit GFX or the desktop.
    std::unique_ptr<TSaveDialog> TargetDialog;
    // The Export dialog's choices when it last closed, which it opens with for the rest of the
    // run (TExportForm::Choices); empty before the first export.
    std::vector<int> ExportChoices;
    // The design check of the font for the target the Export dialog chose last, which the status
    // bars count and View > Design check lists.
    std::unique_ptr<TDesignWatch> DesignWatch;
    // The status bar below the window's designed area.
    std::unique_ptr<TStatusLine> Status;
    // The items the commands keep up to date and the tool bar shows, as the menus' files add them.
    struct TItems {
        TMenuItem* Save = nullptr;
        TMenuItem* SaveAs = nullptr;
        TMenuItem* Export = nullptr;
        TMenuItem* ExportSelection = nullptr;
        TMenuItem* Revert = nullptr;
        TMenuItem* Undo = nullptr;
        TMenuItem* Redo = nullptr;
        TMenuItem* SelectAll = nullptr;
        TMenuItem* DeselectCells = nullptr;
        // Glyph > Rotate's items.
        std::vector<TMenuItem*> Turns;
        TMenuItem* GlyphMenu = nullptr;
        TMenuItem* FontMenu = nullptr;
        std::vector<TMenuItem*> Pens;
        std::vector<TMenuItem*> Tools;
        // Draw > Mirror horizontally and vertically.
        std::vector<TMenuItem*> Mirrors;
        TMenuItem* PixelPerfect = nullptr;
        TMenuItem* GlyphWindow = nullptr;
        TMenuItem* TextPreview = nullptr;
    };
    TItems Items;
    // The glyph window, the font table, the text preview, the device preview and the design
    // check, each made when it is first shown.
    std::unique_ptr<TGlyphForm> GlyphWindow;
    std::unique_ptr<TFontTableForm> FontTable;
    std::unique_ptr<TPreviewForm> Preview;
    std::unique_ptr<TDevicePreviewForm> DevicePreview;
    std::unique_ptr<TDesignCheckForm> DesignCheck;

    // True when nothing unsaved would be lost: there are no unsaved edits, or the user saved them
    // or chose to drop them. False when the user cancelled or the save did not happen.
    bool ConfirmDiscard();
    // Saves the font to its file, or asks for one; false when nothing was saved. A font with no
    // FF_1 file of its own (untitled, read from a file of another kind, or recovered as either)
    // is saved as Save As saves it. Save asks first when the font's file changed on disk since it
    // was opened or saved, or when it is read-only. Save As starts from the font's name in its
    // folder, or in the home folder when that folder cannot be written; in FF_1 it makes the file
    // chosen the font's file, in BDF or text it writes a copy and leaves the font unsaved against
    // its own file. True when a file was written; the status bar then names it and its folder.
    bool Save();
    bool SaveAs();
    // When the window becomes active again and the font's file changed on disk: the font is
    // reloaded, or, with unsaved edits, the user chooses between them and the file. A version
    // the user chose to keep edits over is not asked about again.
    void CheckFileOnDisk();
    // The font's file name without its folder, or "Untitled".
    std::string DisplayName() const;
    // The selected slot; raises for the glyph commands when no slot is selected, or, when
    // MustHoldGlyph, when the slot holds none.
    int SelectedSlot(bool MustHoldGlyph) const;
    // The slots a Glyph command acts on, ascending: the document's range when it holds more than
    // one slot, or else the selected slot. Raises when no slot is selected.
    std::vector<int> SlotsToChange() const;
    // Opens a font of any kind that is read: FF_1 as "Open FF_1..." opens it; any other after
    // its preview (ReadThroughPreview), unsaved, named after its file with ".ff1". Anything else
    // is refused with a message. The guard is the caller's.
    void OpenAnyFont(const std::string& FileName);
    // Opens the file the command line names: a font of another kind as OpenAnyFont does, any
    // other file as FF_1, whatever its name. The guard is the caller's.
    void OpenFileArgument(const std::string& FileName);
    // Opens a file dropped onto a window, after the guard, as OpenAnyFont does.
    void DropFiles(const std::vector<std::string>& Files);
    // A font of another kind as the user chose to take it in its preview, whose button Action
    // captions; nothing when the user cancelled. A format read whole comes in without one.
    std::optional<TImported> ReadThroughPreview(const std::string& FileName,
                                                const TFileFormat& Format,
                                                const std::string& Action);

    // What a command on the range counts: the glyphs it changes, or the empty slots it makes
    // glyphs in.
    enum class TCounted { Glyphs, EmptySlots };
    // Adds a command on the range to Menu: while a range is selected its caption says how many it
    // changes, and it is disabled when that is none.
    TMenuItem* AddRangeCommand(TMenuItem& Menu, const std::string& Caption, TNotifyEvent OnClick,
                               const std::vector<std::string>& ShortCuts,
                               TCounted Counted = TCounted::Glyphs);

private:
    void CreateMenus();
    void CreateToolBar();
    // What can be used as the history and the font stand: the items of the Glyph and Font menus
    // need a font, Save needs one, Revert a file, Undo and Redo a step.
    void UpdateCommands();
    // The Glyph menu's items say how many glyphs they change when a range is selected.
    void UpdateCaptions();

    // Where the commands hear of the font's changes, for the captions.
    TFontViews::THandle View;
    // The font's file as it is on disk when that differs from the version the font came from or
    // was saved to.
    std::optional<TFileIdentity> ChangedOnDisk() const;
    std::optional<TFileIdentity> VersionKept;
    bool Checking = false;
    // The commands on the range, with the captions they were added with.
    struct TRangeItem {
        TMenuItem* Item;
        std::string Caption;
        TCounted Counted;
    };
    std::vector<TRangeItem> RangeItems;
};
