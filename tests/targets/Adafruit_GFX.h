// The font structures of Adafruit GFX as its documentation describes them, written for the tests:
// enough to compile an exported font and read it back.
#pragma once

#include <cstdint>

#define PROGMEM

typedef struct {
    uint16_t bitmapOffset;
    uint8_t width;
    uint8_t height;
    uint8_t xAdvance;
    int8_t xOffset;
    int8_t yOffset;
} GFXglyph;

typedef struct {
    uint8_t* bitmap;
    GFXglyph* glyph;
    uint16_t first;
    uint16_t last;
    uint8_t yAdvance;
} GFXfont;
