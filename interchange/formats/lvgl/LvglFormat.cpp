/*
 * Turns a font into the text of a C source that compiles under several LVGL versions. LvglText
 * gathers the glyphs, has Place work out each bitmap's start and vertical offset while checking
 * the field ranges, then appends the tables one after another to a single text buffer. The tables
 * depend on one another by position: a glyph's place in the glyph list decides its bitmap index,
 * its description's id and its entry in the character map, so the writers must all walk the glyphs
 * in the same order. Version differences are left to #if lines in the written text. LvglRefusal
 * runs the checks alone, and WriteLvglFile stores the finished text.
 */
#include "interchange/formats/lvgl/LvglFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/TextBytes.h"

#include <cctype>
#include <cstdio>
#include <functional>

namespace {

constexpr const char* Target = "LVGL";

// Pads to at least four hex digits, so code 65 gives U+0041; even eight digits with the prefix and
// the closing null fit in the 16 bytes.
std::string Unicode(int Code) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "U+%04X", Code);
    return Text;
}

struct TPlaced {
    // Points into the glyph vector given to Place, which must outlive this record and must not be
    // resized meanwhile.
    const TTargetGlyph* Glyph;
    // Counted in bytes from the start of glyph_bitmap, not in pixels or glyphs.
    std::size_t BitmapIndex;
    int OffsetY;
};

// Every glyph where its bitmap starts and its box's bottom from the baseline, up positive;
// raises for what LVGL's bit fields cannot hold.
std::vector<TPlaced> Place(const std::vector<TTargetGlyph>& Glyphs, int Rows, int BaseLine) {
    std::vector<TPlaced> Placed;
    std::size_t Index = 0;
    for (const TTargetGlyph& Glyph : Glyphs) {
        // Box.Top counts rows downward from the glyph's top, while the result counts upward from
        // the baseline. With 16 rows and a base line of 3, a box at top 2 and 11 high ends at row
        // 13 and gives 16 - 13 - 3 = 0, so it stands on the baseline; one at top 5 and 10 high
        // gives -2 and hangs below it. An empty box gets 0, so it cannot fail the range check
        // below.
        const int OffsetY =
            Glyph.Box.Height == 0 ? 0 : Rows - (Glyph.Box.Top + Glyph.Box.Height) - BaseLine;
        // The index is capped before it is narrowed to int, since a huge one could otherwise wrap
        // into the accepted range. The cap, 1 << 21, lies above the limit, so a capped index is
        // still refused.
        CheckTargetField(static_cast<int>(std::min<std::size_t>(Index, 1 << 21)), 0, (1 << 20) - 1,
                         "a bitmap index", Target);
        CheckTargetField(Glyph.Box.Left, -128, 127, "ofs_x", Target);
        // adv_w holds 12 bits of sixteenths of a pixel in LVGL 8.
        CheckTargetField(Glyph.Advance, 0, 255, "adv_w in pixels", Target);
        CheckTargetField(OffsetY, -128, 127, "ofs_y", Target);
        Placed.push_back({&Glyph, Index, OffsetY});
        // Advanced only after the glyph is stored, so each record holds its own start: packed
        // sizes of 20, 0 and 15 bytes start at 0, 20 and 20.
        Index += Glyph.Packed.size();
    }
    return Placed;
}

// Writes the packed bytes end to end in the order of Placed, with no padding between glyphs,
// because BitmapIndex was summed on that layout.
void WriteBitmaps(TTextBytes& Out, const std::vector<TPlaced>& Placed) {
    Out << "/*-----------------\n *    BITMAPS\n *----------------*/\n\n"
           "/*Store the image of the glyphs*/\n"
           "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n";
    for (const TPlaced& Each : Placed) {
        Out << "    /* " << Unicode(Each.Glyph->Code) << " " << QuotedCharacter(Each.Glyph->Code)
            << " */\n";
        Out.HexBytes(Each.Glyph->Packed);
        Out << "\n";
    }
    // An array of no bytes is not C; a font of empty glyphs still needs one.
    if (Placed.empty() || Placed.back().BitmapIndex + Placed.back().Glyph->Packed.size() == 0)
        Out << "    0x00\n";
    Out << "};\n\n";
}

void WriteGlyphDescriptions(TTextBytes& Out, const std::vector<TPlaced>& Placed) {
    Out << "/*---------------------\n *  GLYPH DESCRIPTION\n *--------------------*/\n\n"
           "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n"
           "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} "
           "/* id = 0 reserved */";
    // The reserved entry takes id 0, so the first glyph becomes id 1, matching the glyph_id_start
    // that WriteCharacterMap writes. Each entry brings its own leading comma, so none is left
    // after the last.
    for (const TPlaced& Each : Placed) {
        const TTargetGlyph& Glyph = *Each.Glyph;
        // The advance goes from pixels to sixteenths: 7 pixels are written as 112, and the largest
        // that Place accepts, 255, as 4080, which still fits 12 bits.
        Out << ",\n    {.bitmap_index = " << Each.BitmapIndex << ", .adv_w = " << Glyph.Advance * 16
            << ", .box_w = " << Glyph.Box.Width << ", .box_h = " << Glyph.Box.Height
            << ", .ofs_x = " << Glyph.Box.Left << ", .ofs_y = " << Each.OffsetY << "}";
    }
    Out << "\n};\n\n";
}

// One sparse map over the codes present: each glyph's code as its distance from the first.
void WriteCharacterMap(TTextBytes& Out, const std::vector<TTargetGlyph>& Glyphs) {
    // Taking the ends of the list as the range relies on the glyphs being in ascending order of
    // code.
    const int First = Glyphs.empty() ? FirstTargetCode : Glyphs.front().Code;
    const int Last = Glyphs.empty() ? FirstTargetCode : Glyphs.back().Code;
    Out << "/*---------------------\n *  CHARACTER MAPPING\n *--------------------*/\n\n"
           "static const uint16_t unicode_list_0[] = {\n   ";
    // A code's position in this list, added to glyph_id_start, is its glyph id. Codes 65, 67 and
    // 70 give the distances 0, 2 and 5 with a range length of 6 and a list length of 3, and stand
    // for ids 1, 2 and 3.
    for (const TTargetGlyph& Glyph : Glyphs)
        (Out << " 0x").Hex(static_cast<unsigned>(Glyph.Code - First)) << ",";
    // Keeps the array from being empty in C; list_length still says 0, and WriteDescriptors then
    // sets cmap_num to 0.
    if (Glyphs.empty())
        Out << " 0x0";
    Out << "\n};\n\n"
           "/*Collect the unicode lists and glyph_id offsets*/\n"
           "static const lv_font_fmt_txt_cmap_t cmaps[] =\n{\n    {\n"
           "        .range_start = "
        << First << ", .range_length = " << Last - First + 1
        << ", .glyph_id_start = 1,\n"
           "        .unicode_list = unicode_list_0, .glyph_id_ofs_list = NULL, .list_length = "
        << Glyphs.size() << ", .type = LV_FONT_FMT_TXT_CMAP_SPARSE_TINY\n    }\n};\n\n";
}

// A field of lv_font_t: the versions that declare it (an #if condition, or empty for every one),
// its name and its value.
struct TFontField {
    const char* Declared;
    const char* Name;
    std::string Value;
};

// One list serves both the C and the C++ form of the font, so a field added here reaches both.
// LV_VERSION_CHECK holds only within the major version it names, which is why those conditions
// also accept the later majors.
std::vector<TFontField> PublicFontFields(int Rows, int BaseLine) {
    return {
        {"", "get_glyph_dsc", "lv_font_get_glyph_dsc_fmt_txt"},
        {"", "get_glyph_bitmap", "lv_font_get_bitmap_fmt_txt"},
        {"LVGL_VERSION_MAJOR >= 9", "release_glyph", "NULL"},
        {"", "line_height", std::to_string(Rows)},
        {"", "base_line", std::to_string(BaseLine)},
        {"!(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)", "subpx", "LV_FONT_SUBPX_NONE"},
        {"LVGL_VERSION_MAJOR >= 9", "kerning", "LV_FONT_KERNING_NORMAL"},
        {"LV_VERSION_CHECK(9, 2, 0) || LVGL_VERSION_MAJOR >= 10", "static_bitmap", "0"},
        {"LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8", "underline_position", "-1"},
        {"LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8", "underline_thickness", "1"},
        {"", "dsc", "&font_dsc"},
        {"LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9", "fallback", "NULL"},
        {"LVGL_VERSION_MAJOR >= 9 || LV_USE_USER_DATA", "user_data", "NULL"},
    };
}

// Each field as Format makes it of its name and value, inside the #if of the versions that
// declare it.
void WriteFields(TTextBytes& Out, const std::vector<TFontField>& Fields,
                 const std::function<std::string(const TFontField&)>& Format) {
    for (const TFontField& Field : Fields) {
        const bool Guarded = *Field.Declared != '\0';
        if (Guarded)
            Out << "#if " << Field.Declared << "\n";
        Out << "    " << Format(Field) << "\n";
        if (Guarded)
            Out << "#endif\n";
    }
}

// The font itself. C takes designated initializers in any order; C++ takes them only in the order
// of declaration, which LVGL's versions differ in (its development sources declare dsc, fallback
// and user_data first), so a C++ compiler sets each field by its name instead.
void WritePublicFont(TTextBytes& Out, const std::string& Name, int Rows, int BaseLine) {
    const std::vector<TFontField> Fields = PublicFontFields(Rows, BaseLine);
    // A const object at namespace scope is local to its file in C++, so the extern declaration
    // comes first to let other sources link to the font. The empty initializer zeroes whatever
    // fields the list does not set.
    Out << "/*Initialize a public general font descriptor*/\n"
           "#ifdef __cplusplus\n"
           "/*C++ sets each field by its name: LVGL's versions declare them in orders of their "
           "own*/\n"
           "extern const lv_font_t "
        << Name << ";\nconst lv_font_t " << Name << " = [] {\n    lv_font_t font = {};\n";
    WriteFields(Out, Fields, [](const TFontField& Field) {
        return "font." + std::string(Field.Name) + " = " + Field.Value + ";";
    });
    // Outside C++ the same name is defined by an initializer, const from LVGL 8 on and writable
    // before that.
    Out << "    return font;\n}();\n"
           "#else\n"
           "#if LVGL_VERSION_MAJOR >= 8\n"
           "const lv_font_t "
        << Name << " = {\n#else\nlv_font_t " << Name << " = {\n#endif\n";
    WriteFields(Out, Fields, [](const TFontField& Field) {
        return "." + std::string(Field.Name) + " = " + Field.Value + ",";
    });
    Out << "};\n#endif\n\n";
}

// Must follow the bitmaps, descriptions and character map, since font_dsc names their arrays. The
// cache is declared and referred to under the same version condition. The 2 written for bpp is
// fixed text, so it has to agree with how the glyphs were packed.
void WriteDescriptors(TTextBytes& Out, const std::string& Name, int Rows, int BaseLine,
                      bool AnyGlyph) {
    Out << "/*--------------------\n *  ALL CUSTOM DATA\n *--------------------*/\n\n"
           "#if LVGL_VERSION_MAJOR == 8\n"
           "/*Store all the custom data of the font*/\n"
           "static  lv_font_fmt_txt_glyph_cache_t cache;\n"
           "#endif\n\n"
           "#if LVGL_VERSION_MAJOR >= 8\n"
           "static const lv_font_fmt_txt_dsc_t font_dsc = {\n"
           "#else\n"
           "static lv_font_fmt_txt_dsc_t font_dsc = {\n"
           "#endif\n"
           "    .glyph_bitmap = glyph_bitmap,\n"
           "    .glyph_dsc = glyph_dsc,\n"
           "    .cmaps = cmaps,\n"
           "    .kern_dsc = NULL,\n"
           "    .kern_scale = 0,\n"
           "    .cmap_num = "
        << (AnyGlyph ? 1 : 0)
        << ",\n"
           "    .bpp = 2,\n"
           "    .kern_classes = 0,\n"
           "    .bitmap_format = 0,\n"
           "#if LVGL_VERSION_MAJOR == 8\n"
           "    .cache = &cache\n"
           "#elif LV_VERSION_CHECK(9, 2, 0) || LVGL_VERSION_MAJOR >= 10\n"
           "    .stride = 0\n"
           "#endif\n"
           "};\n\n"
           "/*-----------------\n *  PUBLIC FONT\n *----------------*/\n\n";
    // Comes last because the font's dsc field takes the address of font_dsc.
    WritePublicFont(Out, Name, Rows, BaseLine);
}

// The macro that switches the font on, as LVGL's fonts have one: the name in capitals, kept apart
// from a name that is in capitals already.
std::string SwitchOf(const std::string& Name) {
    std::string Switch = Name;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& Character : Switch)
        Character = static_cast<char>(std::toupper(static_cast<unsigned char>(Character)));
    // my_font gives MY_FONT, but FONT gives FONT_ENABLED: a macro spelled like the font would
    // replace the font's own name with 1 throughout the source.
    return Switch == Name ? Switch + "_ENABLED" : Switch;
}

} // namespace

// Name is written unescaped as a C variable and, through SwitchOf, as a macro, so it must already
// be a valid C identifier.
std::string LvglText(const Ttipofont1& Font, const std::string& Name, int BaseLine, int Spacing) {
    const std::vector<TTargetGlyph> Glyphs = TargetGlyphsOf(Font, TInkRule{}, Spacing);
    const int Rows = RowsOf(Font);
    // Runs before any text is built, so a font that does not fit raises early. Placed refers to
    // the elements of Glyphs, which therefore stays alive and unchanged to the end.
    const std::vector<TPlaced> Placed = Place(Glyphs, Rows, BaseLine);
    TTextBytes Out;
    // Each glyph's bitmap as text, and a few lines of its own in the tables after the bitmaps.
    std::size_t Size = 8192;
    for (const TTargetGlyph& Glyph : Glyphs)
        Size += TTextBytes::HexBytesLength(Glyph.Packed.size()) + 256;
    // An estimate that saves regrowing the buffer; a low one costs only time.
    Out.Reserve(Size);
    Out << "/*******************************************************************************\n"
           " * Size: "
        << Rows
        << " px\n"
           " * Bpp: 2\n"
           " * Exported by Tessolvane: codes 32 to 126, levels by brightness (empty 0, grey 1,\n"
           " * silver 2, white 3)\n"
           " ******************************************************************************/\n\n"
           "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include "
           "\"lvgl/lvgl.h\"\n#endif\n\n"
           "#ifndef "
        << SwitchOf(Name) << "\n#define " << SwitchOf(Name) << " 1\n#endif\n\n#if "
        << SwitchOf(Name) << "\n\n";
    WriteBitmaps(Out, Placed);
    WriteGlyphDescriptions(Out, Placed);
    WriteCharacterMap(Out, Glyphs);
    WriteDescriptors(Out, Name, Rows, BaseLine, !Glyphs.empty());
    // Closes the #if opened after the header, so with the switch defined as 0 the tables and the
    // font drop out of the build.
    Out << "#endif /*#if " << SwitchOf(Name) << "*/\n";
    // Bytes is a member of a local, which a plain return would copy.
    return std::move(Out.Bytes);
}

namespace {

// Calls Place for its checks and drops the result. The ink rule, spacing, rows and base line must
// stay the same as those used for writing, or the refusal and the writer would disagree.
std::optional<std::string> LvglRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] {
        Place(TargetGlyphsOf(Font, TInkRule{}, Options.Spacing), RowsOf(Font),
              BaseLineOf(Font, Options));
    });
}

// The whole text is built before ReplaceWithBytes is called, so an error raised by LvglText leaves
// the file untouched.
void WriteLvglFile(const std::string& FileName, const Ttipofont1& Font,
                   const TTargetOptions& Options) {
    const int BaseLine = BaseLineOf(Font, Options);
    ReplaceWithBytes(FileName,
                     LvglText(Font, TargetNameOf(FileName, Options), BaseLine, Options.Spacing));
}

} // namespace

const TFileFormat& LvglFileFormat() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const TFileFormat Format{
        .Name = "lvgl",
        .Kind = "LVGL",
        .Caption = "LVGL C source",
        .Extensions = {".c"},
        .Use = TFormatUse::Target,
        .Options = {NameOption(), BaseLineOption(), SpacingOption()},
        .WriteHelp = "OUT.c (--format lvgl): the C source of an LVGL font, for LVGL 8 and 9, at 2 "
                     "bits a pixel by brightness, uncompressed; LVGL's fields hold 1 MiB of "
                     "bitmaps.",
        .Refusal = LvglRefusal,
        .Write = WriteLvglFile};
    return Format;
}
