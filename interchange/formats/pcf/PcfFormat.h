#pragma once

// A PCF font, the compiled form of the X11 bitmap fonts (plain or compressed with gzip), read by
// FreeType.

#include "interchange/kit/FileFormat.h"

const TFileFormat& PcfFileFormat();
