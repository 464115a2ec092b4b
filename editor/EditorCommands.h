#pragma once

// What the window offers beyond its design: a menu bar and a tool bar above the 771 x 490 area
// with the file commands, undo and redo, the pens, the glyph and font commands, the text preview
// and help, and the guard that asks before unsaved edits are dropped.

#include "edit/GlyphShapes.h"
#include "interchange/FontFiles.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/OpenDialog.h"

#include <cstdint>
#include <memory>
#include <string>

class TForm1;
class TPreviewForm;

// What a press in the glyph editor does: toggle a pixel as the window always did, or paint strokes
// in a pixel code.
enum class TEditorPen { Toggle, White, Grey, Silver, Empty };

class TEditorCommands {
public:
    explicit TEditorCommands(TForm1& Form);
    ~TEditorCommands();

    std::unique_ptr<TMainMenu> MainMenu;
    std::unique_ptr<TToolBar> ToolBar;
    TMenuItem* FileNew;
    TMenuItem* FileNewFromTypeface;
    TMenuItem* FileOpen;
    TMenuItem* FileImport;
    TMenuItem* FileSave;
    TMenuItem* FileSaveAs;
    TMenuItem* FileRevert;
    TMenuItem* FileQuit;
    TMenuItem* EditUndo;
    TMenuItem* EditRedo;
    TMenuItem* DrawToggle;
    TMenuItem* DrawWhite;
    TMenuItem* DrawGrey;
    TMenuItem* DrawSilver;
    TMenuItem* DrawEmpty;
    TMenuItem* GlyphNew;
    TMenuItem* GlyphDelete;
    TMenuItem* GlyphClear;
    TMenuItem* GlyphSetWidth;
    TMenuItem* GlyphShiftLeft;
    TMenuItem* GlyphShiftRight;
    TMenuItem* GlyphShiftUp;
    TMenuItem* GlyphShiftDown;
    TMenuItem* GlyphFlipHorizontally;
    TMenuItem* GlyphFlipVertically;
    TMenuItem* GlyphCopy;
    TMenuItem* GlyphPaste;
    TMenuItem* GlyphPrevious;
    TMenuItem* GlyphNext;
    TMenuItem* FontSetHeight;
    TMenuItem* FontImportGlyphs;
    TMenuItem* ViewPreview;
    TMenuItem* HelpShortcuts;
    TMenuItem* HelpAbout;
    std::unique_ptr<TOpenDialog> ImportDialog;
    std::unique_ptr<TOpenDialog> GlyphSourceDialog;
    std::unique_ptr<TSaveDialog> SaveDialog;
    // The text preview, made when it is first shown.
    std::unique_ptr<TPreviewForm> Preview;

    void FileNewClick(TObject* Sender);
    void FileNewFromTypefaceClick(TObject* Sender);
    void FileImportClick(TObject* Sender);
    void FileSaveClick(TObject* Sender);
    void FileSaveAsClick(TObject* Sender);
    void FileRevertClick(TObject* Sender);
    void FileQuitClick(TObject* Sender);
    void EditUndoClick(TObject* Sender);
    void EditRedoClick(TObject* Sender);
    void GlyphNewClick(TObject* Sender);
    void GlyphDeleteClick(TObject* Sender);
    void GlyphClearClick(TObject* Sender);
    void GlyphSetWidthClick(TObject* Sender);
    void GlyphShiftClick(int DeltaX, int DeltaY);
    void GlyphFlipHorizontallyClick(TObject* Sender);
    void GlyphFlipVerticallyClick(TObject* Sender);
    void GlyphCopyClick(TObject* Sender);
    void GlyphPasteClick(TObject* Sender);
    void GlyphStepClick(int Step);
    void FontSetHeightClick(TObject* Sender);
    void FontImportGlyphsClick(TObject* Sender);
    void ViewPreviewClick(TObject* Sender);
    void HelpShortcutsClick(TObject* Sender);
    void HelpAboutClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    // True when nothing unsaved would be lost: there are no unsaved edits, or the user saved them
    // or chose to drop them. False when the user cancelled or the save did not happen.
    bool ConfirmDiscard();

    // The pen a press in the glyph editor paints with.
    TEditorPen Pen = TEditorPen::Toggle;
    void ChoosePen(TEditorPen NewPen);
    // A press in the glyph editor: with a painting pen it starts a stroke and returns true; with
    // Toggle it returns false and the editor toggles as it always did.
    bool BeginStroke(TMouseButton Button, int X, int Y);
    // The mouse moved: while the button is held, the cells from the last one to this one are
    // painted, so that a fast move leaves no gap.
    void ContinueStroke(TShiftState Shift, int X, int Y);
    // The button was let go: the stroke is one step of the history.
    void EndStroke();

    // The font changed or was replaced: what else shows it (the preview) follows.
    void FontChanged();

private:
    // The stroke under way: its slot, its code and the cell the mouse was last in.
    struct TStroke {
        bool Active = false;
        int Slot = -1;
        std::uint8_t Code = 0;
        int Column = 0;
        int Row = 0;
    };

    void CreateMenus();
    void CreateFileMenu();
    void CreateDrawMenu();
    void CreateGlyphMenu();
    void CreateFontMenu();
    void CreateToolBar();
    // Follows the history: what can be saved, undone, made again or reverted.
    void UpdateCommands();
    // A font that replaced the edited one: shown in both views, the selected slot's size in the
    // size boxes.
    void ShowNewFont();
    // Selects a slot, its size in the size boxes, and repaints both views; with no slot (-1),
    // only repaints them.
    void ShowSlot(int Slot);
    bool Save();
    bool SaveAs();
    // The font's file name without its folder, or "Untitled".
    std::string DisplayName() const;
    // The selected slot; raises for the glyph commands when no slot is selected, or, when
    // MustHoldGlyph, when the slot holds none.
    int SelectedSlot(bool MustHoldGlyph) const;
    // Puts a glyph into a slot as one step of the history, and shows it.
    void ChangeGlyph(int Slot, TLetter Letter);
    // Paints the cells on the line from one cell to another with the stroke's code.
    void PaintCells(int FromColumn, int FromRow, int ToColumn, int ToRow);

    TForm1& Form;
    TStroke Stroke;
};
