#pragma once

// Exporting a font for a target (LVGL, Adafruit GFX, the desktop, ...) from the window: the options
// dialog, then the file, then the write; the font and its edits stay as they are.

#include "interchange/FileFormats.h"

#include <string>

class TEditorCommands;

// Asks the options of Format (which the user may change to another target), then the file when
// FileName is empty or names another format, and writes Font there. The status bar says what was
// written.
void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, const TFileFormat& Format,
                    std::string FileName);
