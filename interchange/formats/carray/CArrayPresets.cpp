#include "interchange/formats/carray/CArrayPresets.h"

#include "interchange/formats/carray/CArrayTexts.h"

const std::vector<TCArrayPreset>& CArrayPresets() {
    static const std::vector<TCArrayPreset> Presets = {
        // Waveshare's e-paper sFONT: rows, most significant bit first, each row on fresh bytes,
        // every character of ' ' to '~' in one cell.
        {"waveshare",
         "Waveshare e-paper (sFONT)",
         {TScan::Rows, false, TPadding::Row},
         true,
         32,
         126,
         0,
         WaveshareText},
        // The classic SSD1306 and GLCD font: a byte a column, its least significant bit at the
        // top, every code from 0 in one cell of at most 8 rows.
        {"glcd",
         "classic GLCD / SSD1306 font",
         {TScan::Columns, true, TPadding::Glyph},
         true,
         0,
         255,
         8,
         GlcdText},
        // ThingPulse's OLED library: each glyph as wide as it is, its columns of bytes of 8 rows,
        // the least significant bit at the top, found through a table of offsets, sizes and
        // widths.
        {"thingpulse",
         "ThingPulse OLED (SSD1306, SH1106)",
         {TScan::Columns, true, TPadding::Glyph},
         false,
         32,
         126,
         0,
         ThingPulseText},
        // Zephyr's character frame buffer: one cell, columns of bytes of 8 rows, the least
        // significant bit at the top.
        {"zephyr-cfb",
         "Zephyr character frame buffer (cfb)",
         {TScan::Columns, true, TPadding::Glyph},
         true,
         32,
         126,
         0,
         ZephyrCfbText},
    };
    return Presets;
}

const TCArrayPreset* CArrayPresetNamed(const std::string& Name) {
    for (const TCArrayPreset& Preset : CArrayPresets())
        if (Preset.Name == Name)
            return &Preset;
    return nullptr;
}

std::vector<TFormatPreset> CArrayPresetChoices() {
    std::vector<TFormatPreset> Choices;
    for (const TCArrayPreset& Preset : CArrayPresets())
        Choices.push_back({Preset.Name, Preset.Library});
    return Choices;
}
