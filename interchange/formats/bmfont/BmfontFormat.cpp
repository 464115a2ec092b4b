/*
 * Exports a font as BMFont's line-based text description with a PNG page beside it. The format
 * record hands out WriteBmfontFile, which leaves the packing, the picture and the replacing of
 * both files to WriteBmfontFiles and passes DescribeAsText to it as the callback that words the
 * finished page.
 */
#include "interchange/formats/bmfont/BmfontFormat.h"

#include "interchange/formats/bmfont/BmfontPage.h"

#include <sstream>

namespace {

// A quoted value holds no quote.
std::string Quoted(const std::string& Text) {
    // A double quote inside the value would end it early, so it becomes a single quote: My "Big"
    // Font is written as "My 'Big' Font".
    std::string Plain;
    for (const char Character : Text)
        Plain += Character == '"' ? '\'' : Character;
    return "\"" + Plain + "\"";
}

std::string DescribeAsText(const TBmfontPage& Page) {
    std::ostringstream Out;
    // In the channel fields 0 marks a channel that holds the glyph and 4 one that is full
    // throughout, so a page for tinting has its shapes in alpha alone.
    Out << "info face=" << Quoted(Page.Face) << " size=" << Page.LineHeight
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 padding=0,0,0,0 "
           "spacing="
        << Page.Gap << "," << Page.Gap << " outline=0\n"
        << "common lineHeight=" << Page.LineHeight << " base=" << Page.Base
        << " scaleW=" << Page.Width << " scaleH=" << Page.Height << " pages=1 packed=0"
        << (Page.OwnColours ? " alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n"
                            : " alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n")
        << "page id=0 file=" << Quoted(Page.File) << "\n"
        << "chars count=" << Page.Chars.size() << "\n";
    // A glyph without ink still gets its line, with zero width and height, because the engine
    // needs its xadvance; the count above includes it.
    for (const TBmfontChar& Char : Page.Chars)
        Out << "char id=" << Char.Code << " x=" << Char.X << " y=" << Char.Y
            << " width=" << Char.Width << " height=" << Char.Height << " xoffset=" << Char.XOffset
            << " yoffset=" << Char.YOffset << " xadvance=" << Char.XAdvance << " page=0 chnl=15\n";
    Out << "kernings count=0\n";
    return Out.str();
}

void WriteBmfontFile(const std::string& FileName, const Ttipofont1& Font,
                     const TTargetOptions& Options) {
    WriteBmfontFiles(FileName, Font, Options, DescribeAsText);
}

} // namespace

const TFileFormat& BmfontFileFormat() {
    static const TFileFormat Format{
        .Name = "bmfont",
        .Kind = "BMFont",
        .Caption = "BMFont text and PNG page",
        .Extensions = {".fnt"},
        .Use = TFormatUse::Target,
        .Options = BmfontOptions(),
        .Note = BmfontSamplingNote,
        .WriteHelp = "OUT.fnt (--format bmfont): a BMFont for game engines (Godot, libGDX, Phaser "
                     "and Pixi, LÖVE, MonoGame), the text description and its page OUT_0.png "
                     "beside it, 8-bit RGBA: each glyph of codes 32 to 126 cut to its ink, packed "
                     "without overlap, white with alpha 0, 85, 170 and 255 by brightness, which "
                     "engines tint, or with --colours font in the font's own colours with full "
                     "alpha. The engine must sample the page with nearest filtering.",
        .Write = WriteBmfontFile};
    return Format;
}
