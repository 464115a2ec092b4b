#pragma once

// A Windows bitmap font: one strike in a .fnt file, or several in a .fon file, read by
// FreeType.

#include "interchange/kit/FileFormat.h"

const TFileFormat& WinFntFileFormat();
