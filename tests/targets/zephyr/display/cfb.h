/* The font declarations of Zephyr's character frame buffer, as its API documentation gives them,
 * written for the tests: a font is a cell of width by height pixels (height a multiple of 8), its
 * characters first_char to last_char, registered by FONT_ENTRY_DEFINE. */
#ifndef TESSOLVANE_TEST_ZEPHYR_CFB_H
#define TESSOLVANE_TEST_ZEPHYR_CFB_H

#include <stdint.h>

enum cfb_font_caps {
    CFB_FONT_MONO_VPACKED = 1 << 0,
    CFB_FONT_MONO_HPACKED = 1 << 1,
    CFB_FONT_MSB_FIRST = 1 << 2,
};

struct cfb_font {
    const void* data;
    enum cfb_font_caps caps;
    uint8_t width;
    uint8_t height;
    uint8_t first_char;
    uint8_t last_char;
};

/* Zephyr places the entry in a section of fonts; here it is a variable that is kept. */
#define FONT_ENTRY_DEFINE(_name, _width, _height, _caps, _data, _fc, _lc)                         \
    __attribute__((used)) const struct cfb_font _name = {                                         \
        .data = _data,                                                                             \
        .caps = _caps,                                                                             \
        .width = _width,                                                                           \
        .height = _height,                                                                         \
        .first_char = _fc,                                                                         \
        .last_char = _lc,                                                                          \
    }

#endif
