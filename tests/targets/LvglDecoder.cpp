// Reads an LVGL font compiled beside this file, the one named by the macro FONT, back into pixels
// and prints each character's cell (LvglCells.h).

#include "LvglCells.h"
#include "lvgl.h"

// A font compiled as C++ has the linkage of C++ (FONT_IS_CXX), as LV_FONT_DECLARE declares it
// there.
#ifdef FONT_IS_CXX
extern const lv_font_t FONT;
#else
extern "C" const lv_font_t FONT;
#endif

int main() {
    PrintFont(FONT);
    return 0;
}
