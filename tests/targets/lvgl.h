/* The public font structures of LVGL 8 and 9, field for field as LVGL's own lv_font.h and
 * lv_font_fmt_txt.h declare them (LV_FONT_FMT_TXT_LARGE 0), written for the tests: enough to
 * compile an exported font and read it back. LVGL_VERSION_MAJOR and LVGL_VERSION_MINOR pick the
 * version (9.2 unless the compiler is told otherwise); 9.2 added static_bitmap and stride, and the
 * development sources (9.6) declare lv_font_t's dsc, fallback and user_data first. LVGL 8 declares
 * user_data only with LV_USE_USER_DATA (1 unless told otherwise). */
#ifndef TESSOLVANE_TEST_LVGL_H
#define TESSOLVANE_TEST_LVGL_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifndef LVGL_VERSION_MAJOR
#define LVGL_VERSION_MAJOR 9
#endif
/* LVGL 8 as its last minor version, 8.3, has it; LVGL 9 as 9.2 unless told otherwise. */
#ifndef LVGL_VERSION_MINOR
#if LVGL_VERSION_MAJOR == 8
#define LVGL_VERSION_MINOR 3
#else
#define LVGL_VERSION_MINOR 2
#endif
#endif
#define LVGL_VERSION_PATCH 0
#ifndef LV_USE_USER_DATA
#define LV_USE_USER_DATA 1
#endif
/* Holds only within major version x, from minor y and patch z on. With 9.2.0 set, (9, 1, 5) and
   (9, 2, 0) hold, while (9, 3, 0) and (8, 3, 0) do not. A field that later majors keep therefore
   needs its own test for them beside this one, as the structures below have. */
#define LV_VERSION_CHECK(x, y, z)                                                                  \
    ((x) == LVGL_VERSION_MAJOR &&                                                                  \
     ((y) < LVGL_VERSION_MINOR || ((y) == LVGL_VERSION_MINOR && (z) <= LVGL_VERSION_PATCH)))
#define LV_ATTRIBUTE_LARGE_CONST

typedef struct {
    uint32_t bitmap_index : 20;
    /* The advance in sixteenths of a pixel: 255 pixels are stored as 4080, while 256 would need
       4096, one more than 12 bits hold. */
    uint32_t adv_w : 12;
    uint8_t box_w;
    uint8_t box_h;
    int8_t ofs_x;
    /* Counts upwards from the baseline to the bottom edge of the box, so a descender has a
       negative value. With line_height 16, base_line 4, ofs_y -2 and box_h 8, the box starts at
       row 16 - 4 + 2 - 8 = 6. */
    int8_t ofs_y;
} lv_font_fmt_txt_glyph_dsc_t;

typedef enum {
    LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,
    LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,
    LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
    LV_FONT_FMT_TXT_CMAP_SPARSE_TINY,
} lv_font_fmt_txt_cmap_type_t;

/* In a FORMAT0_TINY map, code range_start + i has glyph glyph_id_start + i, for i below
   range_length. In a SPARSE_TINY map, unicode_list holds offsets from range_start: with
   range_start 32 and unicode_list[1] of 5, code 37 has glyph glyph_id_start + 1. */
typedef struct {
    uint32_t range_start;
    uint16_t range_length;
    uint16_t glyph_id_start;
    const uint16_t* unicode_list;
    const void* glyph_id_ofs_list;
    uint16_t list_length;
    lv_font_fmt_txt_cmap_type_t type;
} lv_font_fmt_txt_cmap_t;

typedef struct {
    uint32_t last_letter;
    uint32_t last_glyph_id;
} lv_font_fmt_txt_glyph_cache_t;

typedef struct {
    const uint8_t* glyph_bitmap;
    const lv_font_fmt_txt_glyph_dsc_t* glyph_dsc;
    const lv_font_fmt_txt_cmap_t* cmaps;
    const void* kern_dsc;
    uint16_t kern_scale;
    uint16_t cmap_num : 9;
    /* Pixels are packed from the high bits down, with no padding between rows. At 2 bits, pixel 5
       starts at bit 10: byte 1, shifted right by 4. */
    uint16_t bpp : 4;
    uint16_t kern_classes : 1;
    uint16_t bitmap_format : 2;
#if LVGL_VERSION_MAJOR == 8
    lv_font_fmt_txt_glyph_cache_t* cache;
#elif LV_VERSION_CHECK(9, 2, 0) || LVGL_VERSION_MAJOR >= 10
    uint8_t stride;
#endif
} lv_font_fmt_txt_dsc_t;

enum { LV_FONT_SUBPX_NONE, LV_FONT_SUBPX_HOR, LV_FONT_SUBPX_VER, LV_FONT_SUBPX_BOTH };

typedef struct lv_font_t lv_font_t;
typedef struct lv_font_glyph_dsc_t lv_font_glyph_dsc_t;

#if LVGL_VERSION_MAJOR == 8
typedef int16_t lv_coord_t;
struct lv_font_t {
    bool (*get_glyph_dsc)(const lv_font_t*, lv_font_glyph_dsc_t*, uint32_t, uint32_t);
    const uint8_t* (*get_glyph_bitmap)(const lv_font_t*, uint32_t);
    lv_coord_t line_height;
    lv_coord_t base_line;
    uint8_t subpx : 2;
    int8_t underline_position;
    int8_t underline_thickness;
    const void* dsc;
    const lv_font_t* fallback;
#if LV_USE_USER_DATA
    void* user_data;
#endif
};
#else
typedef struct lv_draw_buf_t lv_draw_buf_t;
enum { LV_FONT_KERNING_NORMAL, LV_FONT_KERNING_NONE };
#define LV_FONT_DATA_FIRST (LV_VERSION_CHECK(9, 6, 0) || LVGL_VERSION_MAJOR >= 10)
struct lv_font_t {
#if LV_FONT_DATA_FIRST
    const void* dsc;
    const lv_font_t* fallback;
    void* user_data;
#endif
    bool (*get_glyph_dsc)(const lv_font_t*, lv_font_glyph_dsc_t*, uint32_t, uint32_t);
    const void* (*get_glyph_bitmap)(lv_font_glyph_dsc_t*, lv_draw_buf_t*);
    void (*release_glyph)(const lv_font_t*, lv_font_glyph_dsc_t*);
    int32_t line_height;
    int32_t base_line;
    uint8_t subpx : 2;
    uint8_t kerning : 1;
#if LV_VERSION_CHECK(9, 2, 0) || LVGL_VERSION_MAJOR >= 10
    uint8_t static_bitmap : 1;
#endif
    int8_t underline_position;
    int8_t underline_thickness;
#if !LV_FONT_DATA_FIRST
    const void* dsc;
    const lv_font_t* fallback;
    void* user_data;
#endif
};
#endif

#ifdef __cplusplus
extern "C" {
#endif
/* An exported font stores the addresses of these two functions, so a program that links one has to
   define both, if only as stubs. */
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t* font, lv_font_glyph_dsc_t* dsc_out,
                                   uint32_t letter, uint32_t letter_next);
#if LVGL_VERSION_MAJOR == 8
const uint8_t* lv_font_get_bitmap_fmt_txt(const lv_font_t* font, uint32_t letter);
#else
const void* lv_font_get_bitmap_fmt_txt(lv_font_glyph_dsc_t* dsc, lv_draw_buf_t* buffer);
#endif
#ifdef __cplusplus
}
#endif

#endif
