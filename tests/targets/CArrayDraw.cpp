// Draws a font exported as a preset's C arrays with the library's own documented loop, and prints
// each character's cell as rows of 0 and 1:
//
//     code C
//     ROW...
//
// FONT_FILE is the export, FONT its name; WAVESHARE or GLCD picks the library.

#include <cstdint>
#include <cstdio>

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
#endif

} // namespace

int main() {
    for (int Code = First; Code <= Last; ++Code)
        DrawChar(Code);
    return 0;
}
