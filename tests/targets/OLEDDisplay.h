// What ThingPulse's OLED library (esp8266-oled-ssd1306) declares for its fonts, as its README and
// OLEDDisplay.h describe them, written for the tests: a font is one byte array in program memory,
// read a byte at a time.
#ifndef TESSOLVANE_TEST_OLED_DISPLAY_H
#define TESSOLVANE_TEST_OLED_DISPLAY_H

#include <stdint.h>

#define PROGMEM
#define pgm_read_byte(addr) (*(const uint8_t*)(addr))

// The header: the widest glyph, the rows, the first character, the count of characters.
#define WIDTH_POS 0
#define HEIGHT_POS 1
#define FIRST_CHAR_POS 2
#define CHAR_NUM_POS 3

// Then four bytes a character: its data's offset after the table (high byte first; 0xFFFF for
// nothing to draw), the data's size and the character's width.
#define JUMPTABLE_BYTES 4
#define JUMPTABLE_LSB 1
#define JUMPTABLE_SIZE 2
#define JUMPTABLE_WIDTH 3
#define JUMPTABLE_START 4

#endif
