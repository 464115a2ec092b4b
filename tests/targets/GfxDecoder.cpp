// Reads an Adafruit GFX font back into pixels with the loop its documentation gives for drawing a
// glyph (bits taken from the top of each byte, rows running on without padding), and prints each
// character's cell (its advance by yAdvance, the baseline BASE_LINE rows above the bottom) as
// rows of 0 and 1, in the same form as the LVGL reader. The font's header is FONT_HEADER, its
// name FONT.

#include "Adafruit_GFX.h"
#include FONT_HEADER

#include <cstdio>
#include <vector>

int main() {
    const GFXfont& Font = FONT;
    for (unsigned Code = Font.first; Code <= Font.last; ++Code) {
        const GFXglyph& Glyph = Font.glyph[Code - Font.first];
        if (Glyph.xAdvance == 0)
            continue;
        const int Width = Glyph.xAdvance;
        const int Height = Font.yAdvance;
        std::vector<int> Cell(static_cast<std::size_t>(Width * Height), 0);
        const uint8_t* Bitmap = Font.bitmap + Glyph.bitmapOffset;
        uint8_t Bits = 0;
        int Bit = 0;
        for (int Y = 0; Y < Glyph.height; ++Y)
            for (int X = 0; X < Glyph.width; ++X) {
                if (!(Bit++ & 7))
                    Bits = *Bitmap++;
                if (Bits & 0x80) {
                    const int Row = Height - BASE_LINE + Glyph.yOffset + Y;
                    const int Column = Glyph.xOffset + X;
                    if (Row < 0 || Row >= Height || Column < 0 || Column >= Width)
                        std::printf("pixel outside the cell of code %u\n", Code);
                    else
                        Cell[static_cast<std::size_t>(Row * Width + Column)] = 1;
                }
                Bits <<= 1;
            }
        std::printf("code %u\n", Code);
        for (int Row = 0; Row < Height; ++Row) {
            for (int Column = 0; Column < Width; ++Column)
                std::printf("%d", Cell[static_cast<std::size_t>(Row * Width + Column)]);
            std::printf("\n");
        }
    }
    return 0;
}
