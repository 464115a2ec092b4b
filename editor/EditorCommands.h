#pragma once

// What the window offers beyond its design: a menu bar above the 771 x 490 area with the file
// commands, undo and redo and help, and the guard that asks before unsaved edits are dropped.

#include "interchange/FontFiles.h"
#include "platform/Menus.h"
#include "platform/OpenDialog.h"

#include <memory>
#include <string>

class TForm1;

class TEditorCommands {
public:
    explicit TEditorCommands(TForm1& Form);
    ~TEditorCommands();

    std::unique_ptr<TMainMenu> MainMenu;
    TMenuItem* FileNew;
    TMenuItem* FileOpen;
    TMenuItem* FileImport;
    TMenuItem* FileSave;
    TMenuItem* FileSaveAs;
    TMenuItem* FileRevert;
    TMenuItem* FileQuit;
    TMenuItem* EditUndo;
    TMenuItem* EditRedo;
    TMenuItem* HelpShortcuts;
    TMenuItem* HelpAbout;
    std::unique_ptr<TOpenDialog> ImportDialog;
    std::unique_ptr<TSaveDialog> SaveDialog;

    void FileNewClick(TObject* Sender);
    void FileImportClick(TObject* Sender);
    void FileSaveClick(TObject* Sender);
    void FileSaveAsClick(TObject* Sender);
    void FileRevertClick(TObject* Sender);
    void FileQuitClick(TObject* Sender);
    void EditUndoClick(TObject* Sender);
    void EditRedoClick(TObject* Sender);
    void HelpShortcutsClick(TObject* Sender);
    void HelpAboutClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    // True when nothing unsaved would be lost: there are no unsaved edits, or the user saved them
    // or chose to drop them. False when the user cancelled or the save did not happen.
    bool ConfirmDiscard();

private:
    void CreateMenus();
    // Follows the history: what can be saved, undone, made again or reverted.
    void UpdateCommands();
    // A font that replaced the edited one: shown in both views, the selected slot's size in the
    // size boxes.
    void ShowNewFont();
    // Shows the slot a step taken back or made again changed.
    void ShowStep(int Slot);
    bool Save();
    bool SaveAs();
    // The font's file name without its folder, or "Untitled".
    std::string DisplayName() const;

    TForm1& Form;
};
