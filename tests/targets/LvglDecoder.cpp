// Reads an LVGL font compiled beside this file, the one named by the macro FONT, back into pixels
// and prints each character's cell (LvglCells.h).

#include "LvglCells.h"
#include "lvgl.h"

extern "C" const lv_font_t FONT;

extern "C" bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t*, lv_font_glyph_dsc_t*, uint32_t,
                                              uint32_t) {
    return false;
}
#if LVGL_VERSION_MAJOR == 8
extern "C" const uint8_t* lv_font_get_bitmap_fmt_txt(const lv_font_t*, uint32_t) {
    return nullptr;
}
#else
extern "C" const void* lv_font_get_bitmap_fmt_txt(lv_font_glyph_dsc_t*, lv_draw_buf_t*) {
    return nullptr;
}
#endif

int main() {
    PrintFont(FONT);
    return 0;
}
