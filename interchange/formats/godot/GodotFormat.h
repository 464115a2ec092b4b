#pragma once

// A font as a Godot 4 image font: its glyphs in a grid on a PNG picture, and beside it the file
// that tells Godot's image font importer how to cut it (GodotImportFile.h), so that the font comes
// into a Godot project with no setting changed.

#include "interchange/kit/FileFormat.h"

const TFileFormat& GodotFileFormat();
