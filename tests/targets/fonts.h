/* Waveshare's e-paper font structure, as its fonts.h declares it, written for the tests: a table
 * of every character from ' ' on, Height rows of Width pixels each, most significant bit first,
 * each row on whole bytes. */
#ifndef TESSOLVANE_TEST_WAVESHARE_FONTS_H
#define TESSOLVANE_TEST_WAVESHARE_FONTS_H

#include <stdint.h>

typedef struct _tFont {
    const uint8_t* table;
    uint16_t Width;
    uint16_t Height;
} sFONT;

#endif
