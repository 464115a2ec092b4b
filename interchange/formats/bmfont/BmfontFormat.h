#pragma once

// A font as BMFont's text description (.fnt) and its PNG page, the form every game engine's
// bitmap font loader reads, LÖVE's only one (BmfontPage.h).

#include "interchange/kit/FileFormat.h"

const TFileFormat& BmfontFileFormat();
