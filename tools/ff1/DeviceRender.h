#pragma once

// ff1 render --display: text set in a font on a device's screen, as the editor's device preview
// draws it, pixel for pixel.

#include "interchange/FileFormats.h"
#include "platform/Bitmap.h"
#include "render/DeviceScreen.h"
#include "tools/ff1/Options.h"

#include <memory>

struct TDeviceRequest {
    bool Asked = false;
    // An option given that only --display takes, or empty.
    std::string DisplayOption;
    TDeviceSettings Screen;
    // The export whose look the glyphs take, or nullptr for the font as it is.
    const TFileFormat* As = nullptr;
    // The bits and the ink rule of that look; its letter spacing is --spacing's.
    TTargetOptions Look;
};

// The panels --palette names, for a sentence: "oled-white, oled-blue, ...".
std::string PaletteNames();

// The options of --display, read into Request.
void AddDeviceOptions(TOptionReaders& Readers, TDeviceRequest& Request);

// The screen Request asks for with Text set in Font with Spacing, each pixel as zoomed.
std::unique_ptr<TBitmap> DrawDeviceRequest(const Ttipofont1& Font, const std::u32string& Text,
                                           int Spacing, const TDeviceRequest& Request);
