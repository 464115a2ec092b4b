#pragma once

// Exporting a font for a target (LVGL, Adafruit GFX, the desktop, ...) from the window: the options
// dialog, then the file, then the write; the font and its edits stay as they are.

#include "interchange/FileFormats.h"

#include <string>

class TEditorCommands;

// Asks the options of Format (the one chosen last when nullptr, which the user may change to
// another target), then the file when FileName is empty or names another format, and writes Font
// there while the dialog stays open, so that a refusal or a cancelled file leaves its choices to
// change. The status bar says what was written. The dialog opens with the choices it closed with
// for the rest of the run.
void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, const TFileFormat* Format,
                    const std::string& FileName);
