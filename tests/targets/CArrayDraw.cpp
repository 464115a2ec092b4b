// Draws a font exported as a preset's C arrays with the library's own documented loop, and prints
// each character's cell as rows of 0 and 1:
//
//     code C
//     ROW...
//
// FONT_FILE is the export, FONT its name; WAVESHARE, GLCD, THINGPULSE or ZEPHYR_CFB picks the
// library.

#include <cstdint>
#include <cstdio>

#if defined(THINGPULSE)
#include "OLEDDisplay.h"
#endif
#include FONT_FILE

namespace {

#if defined(WAVESHARE)
// Paint_DrawChar of Waveshare's e-paper library, its pixel written into a cell of its own.
void DrawChar(int Code) {
    const sFONT* Font = &FONT;
    const uint32_t Offset =
        (Code - ' ') * Font->Height * (Font->Width / 8 + (Font->Width % 8 ? 1 : 0));
    const unsigned char* Pointer = &Font->table[Offset];
    std::printf("code %d\n", Code);
    for (int Page = 0; Page < Font->Height; ++Page) {
        for (int Column = 0; Column < Font->Width; ++Column) {
            std::printf("%d", (*Pointer & (0x80 >> (Column % 8))) ? 1 : 0);
            if (Column % 8 == 7)
                ++Pointer;
        }
        if (Font->Width % 8 != 0)
            ++Pointer;
        std::printf("\n");
    }
}
const int First = ' ', Last = '~';
#elif defined(GLCD)
// The classic drawChar of GLCD and SSD1306 libraries, with the cell's width for its 5: each byte
// a column, its least significant bit the top row.
int Cell[8][256];
void DrawChar(int Code) {
    for (int Column = 0; Column < FONT_WIDTH; ++Column) {
        unsigned Line = FONT[Code * FONT_WIDTH + Column];
        for (int Row = 0; Row < 8; ++Row, Line >>= 1)
            Cell[Row][Column] = Line & 1;
    }
    std::printf("code %d\n", Code);
    for (int Row = 0; Row < ROWS; ++Row) {
        for (int Column = 0; Column < FONT_WIDTH; ++Column)
            std::printf("%d", Cell[Row][Column]);
        std::printf("\n");
    }
}
const int First = 0, Last = 255;
#elif defined(THINGPULSE)
// drawStringInternal and drawInternal of ThingPulse's OLED library: a character's entry in the
// jump table gives its data, whose byte I is column I / pages and page I % pages, the least
// significant bit the top row; the character advances by its width.
const uint8_t* Font = FONT;
void DrawChar(int Code) {
    const int Rows = pgm_read_byte(Font + HEIGHT_POS);
    const int Pages = 1 + ((Rows - 1) >> 3);
    const uint8_t* Jump =
        Font + JUMPTABLE_START + (Code - pgm_read_byte(Font + FIRST_CHAR_POS)) * JUMPTABLE_BYTES;
    const int Width = pgm_read_byte(Jump + JUMPTABLE_WIDTH);
    static int Cell[256][256];
    for (int Row = 0; Row < Rows; ++Row)
        for (int Column = 0; Column < Width; ++Column)
            Cell[Row][Column] = 0;
    if (!(pgm_read_byte(Jump) == 255 && pgm_read_byte(Jump + JUMPTABLE_LSB) == 255)) {
        const uint8_t* Data = Font + JUMPTABLE_START +
                              pgm_read_byte(Font + CHAR_NUM_POS) * JUMPTABLE_BYTES +
                              ((pgm_read_byte(Jump) << 8) + pgm_read_byte(Jump + JUMPTABLE_LSB));
        const int Size = pgm_read_byte(Jump + JUMPTABLE_SIZE);
        for (int Index = 0; Index < (Size == 0 ? Width * Pages : Size); ++Index)
            for (int Bit = 0; Bit < 8; ++Bit)
                if ((Index % Pages) * 8 + Bit < Rows)
                    Cell[(Index % Pages) * 8 + Bit][Index / Pages] =
                        (pgm_read_byte(Data + Index) >> Bit) & 1;
    }
    std::printf("code %d\n", Code);
    for (int Row = 0; Row < Rows; ++Row) {
        for (int Column = 0; Column < Width; ++Column)
            std::printf("%d", Cell[Row][Column]);
        std::printf("\n");
    }
}
const int First = ' ', Last = '~';
#elif defined(ZEPHYR_CFB)
// draw_char_vtmono of Zephyr's character frame buffer, on a screen whose bytes hold 8 rows with
// the least significant bit at the top: get_glyph_ptr finds the cell, get_glyph_byte its byte of
// column X and page Y.
void DrawChar(int Code) {
    const cfb_font* Font = &FONT;
    const uint8_t* Glyph = static_cast<const uint8_t*>(Font->data) +
                           (Code - Font->first_char) * (Font->width * Font->height / 8U);
    std::printf("code %d\n", Code);
    for (int Row = 0; Row < ROWS; ++Row) {
        for (int Column = 0; Column < Font->width; ++Column)
            std::printf("%d", (Glyph[Column * (Font->height / 8U) + Row / 8] >> (Row % 8)) & 1);
        std::printf("\n");
    }
}
const int First = FONT.first_char, Last = FONT.last_char;
#endif

} // namespace

int main() {
#if defined(ZEPHYR_CFB)
    // cfb_print refuses a font whose height is not whole bytes.
    if (FONT.height % 8 != 0 || !(FONT.caps & CFB_FONT_MONO_VPACKED)) {
        std::printf("Wrong font size\n");
        return 1;
    }
#endif
    for (int Code = First; Code <= Last; ++Code)
        DrawChar(Code);
    return 0;
}
