#pragma once

// Exporting a font for LVGL, Adafruit GFX or the desktop from the window: the options dialog,
// then the file, then the write; the font and its edits stay as they are.

#include "interchange/TargetFiles.h"

#include <string>

class TEditorCommands;

// The save dialogs' kinds of file for the targets, in the order of TTargetFormat.
extern const std::string TargetFilter;

// Asks the options of Format (which the user may change), then the file when FileName is empty or
// names another format, and writes Font there. The status bar says what was written.
void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, TTargetFormat Format,
                    std::string FileName);
