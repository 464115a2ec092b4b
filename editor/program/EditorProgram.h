#pragma once

// The editor as a run of the program holds it: the window with its commands, and the recovery
// file of its unsaved edits, which goes when the run ends normally.

#include "editor/commands/EditorCommands.h"
#include "editor/program/RecoveryKeeper.h"

#include <string>

class TEditorProgram {
public:
    // Form must outlive the program; Folder is where recovery files are kept.
    TEditorProgram(TForm1& Form, const std::string& Folder);

    // Offers back what earlier runs left unsaved, then opens FileName when it is not empty and
    // not the font just recovered (after the guard, when another one was).
    void Start(const std::string& FileName);

    TEditorCommands Commands;
    TRecoveryKeeper Keeper;
};
