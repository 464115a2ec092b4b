// Reads an LVGL font compiled beside this file, the one named by the macro FONT, back into pixels
// and prints each character's cell (LvglCells.h).

#include "LvglCells.h"
#include "lvgl.h"

extern "C" const lv_font_t FONT;

int main() {
    PrintFont(FONT);
    return 0;
}
