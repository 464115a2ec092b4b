#pragma once

// A font as BMFont's XML description and its PNG page, which the web engines' loaders read
// (BmfontPage.h).

#include "interchange/kit/FileFormat.h"

const TFileFormat& BmfontXmlFileFormat();
