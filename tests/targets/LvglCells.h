#pragma once

// Prints an LVGL font's characters as cells, from its structures alone, as LVGL's documentation
// lays them out: each character's cell (its advance by the line height, widened for a glyph that
// reaches past it) as rows of levels,
//
//     code C
//     ROW...
//
// for the readers of the compiled font and of the binary one.

#include "lvgl.h"

#include <algorithm>
#include <cstdio>
#include <vector>

// A compiled font names LVGL's own functions, which a reader never calls.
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

namespace {

void PrintGlyph(const lv_font_t& Whole, const lv_font_fmt_txt_dsc_t& Font, unsigned Code,
                unsigned GlyphId) {
    const lv_font_fmt_txt_glyph_dsc_t& Glyph = Font.glyph_dsc[GlyphId];
    // Rows of the line count from its top; the baseline is base_line rows above its bottom.
    const int BoxTop = Whole.line_height - Whole.base_line - Glyph.ofs_y - Glyph.box_h;
    // The cell, widened to hold a glyph that reaches past it (as a font's "j" may, left of its
    // origin).
    const int Left = std::min(0, static_cast<int>(Glyph.ofs_x));
    const int Right =
        std::max(static_cast<int>((Glyph.adv_w + 15) / 16), Glyph.ofs_x + Glyph.box_w);
    const int Top = std::min(0, BoxTop);
    const int Bottom = std::max(static_cast<int>(Whole.line_height), BoxTop + Glyph.box_h);
    const int Width = Right - Left;
    std::vector<int> Cell(static_cast<std::size_t>(Width * (Bottom - Top)), 0);
    const uint8_t* Bits = Font.glyph_bitmap + Glyph.bitmap_index;
    for (int Pixel = 0; Pixel < Glyph.box_w * Glyph.box_h; ++Pixel) {
        const int Bit = Pixel * Font.bpp;
        const int Level = (Bits[Bit / 8] >> (8 - Font.bpp - Bit % 8)) & ((1 << Font.bpp) - 1);
        const int Row = BoxTop + Pixel / Glyph.box_w - Top;
        const int Column = Glyph.ofs_x + Pixel % Glyph.box_w - Left;
        Cell[static_cast<std::size_t>(Row * Width + Column)] = Level;
    }
    std::printf("code %u\n", Code);
    for (int Row = 0; Row < Bottom - Top; ++Row) {
        for (int Column = 0; Column < Width; ++Column)
            std::printf("%d", Cell[static_cast<std::size_t>(Row * Width + Column)]);
        std::printf("\n");
    }
}

void PrintFont(const lv_font_t& Whole) {
    const auto& Font = *static_cast<const lv_font_fmt_txt_dsc_t*>(Whole.dsc);
    for (unsigned Map = 0; Map < Font.cmap_num; ++Map) {
        const lv_font_fmt_txt_cmap_t& Cmap = Font.cmaps[Map];
        if (Cmap.type == LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY)
            for (unsigned Index = 0; Index < Cmap.range_length; ++Index)
                PrintGlyph(Whole, Font, Cmap.range_start + Index, Cmap.glyph_id_start + Index);
        else if (Cmap.type == LV_FONT_FMT_TXT_CMAP_SPARSE_TINY)
            for (unsigned Index = 0; Index < Cmap.list_length; ++Index)
                PrintGlyph(Whole, Font, Cmap.range_start + Cmap.unicode_list[Index],
                           Cmap.glyph_id_start + Index);
        else
            std::printf("character map %u of a type this reader does not know\n", Map);
    }
}

} // namespace
