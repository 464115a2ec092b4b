#pragma once

// A TrueType or OpenType outline font, drawn by FreeType in grey at a chosen pixel size (its own
// bitmap strike of that size where it has one).

#include "interchange/kit/FileFormat.h"

const TFileFormat& OutlineFileFormat();
