/*
 * Exports the same packed page as the text form, but words its description as XML. Only the
 * wording is done here: WriteBmfontXmlFile passes DescribeAsXml to WriteBmfontFiles, which calls
 * it once the glyphs have their places on the page.
 */
#include "interchange/formats/bmfont/BmfontXmlFormat.h"

#include "interchange/formats/bmfont/BmfontPage.h"

#include <sstream>

namespace {

// Makes text fit for an attribute in double quotes. Each character is looked at once, so the
// ampersand of an inserted entity isn't escaped again: A&B becomes A&amp;B. An apostrophe may stay
// as it is, since it can't end a double-quoted value.
std::string Escaped(const std::string& Text) {
    std::string Out;
    for (const char Character : Text)
        switch (Character) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += Character;
        }
    return Out;
}

std::string DescribeAsXml(const TBmfontPage& Page) {
    std::ostringstream Out;
    // The three colour channels share one value: 0 when they carry the font's own colours, 4 when
    // they are full throughout and the shape is in alpha. The alphaChnl field stays 0 in both
    // cases.
    const std::string Channel = Page.OwnColours ? "0" : "4";
    Out << "<?xml version=\"1.0\"?>\n<font>\n"
        << "  <info face=\"" << Escaped(Page.Face) << "\" size=\"" << Page.LineHeight
        << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"0\" "
           "aa=\"1\" padding=\"0,0,0,0\" spacing=\""
        << Page.Gap << "," << Page.Gap << "\" outline=\"0\"/>\n"
        << "  <common lineHeight=\"" << Page.LineHeight << "\" base=\"" << Page.Base
        << "\" scaleW=\"" << Page.Width << "\" scaleH=\"" << Page.Height
        << "\" pages=\"1\" packed=\"0\" alphaChnl=\"0\" redChnl=\"" << Channel << "\" greenChnl=\""
        << Channel << "\" blueChnl=\"" << Channel << "\"/>\n"
        << "  <pages>\n    <page id=\"0\" file=\"" << Escaped(Page.File) << "\"/>\n  </pages>\n"
        << "  <chars count=\"" << Page.Chars.size() << "\">\n";
    for (const TBmfontChar& Char : Page.Chars)
        Out << "    <char id=\"" << Char.Code << "\" x=\"" << Char.X << "\" y=\"" << Char.Y
            << "\" width=\"" << Char.Width << "\" height=\"" << Char.Height << "\" xoffset=\""
            << Char.XOffset << "\" yoffset=\"" << Char.YOffset << "\" xadvance=\"" << Char.XAdvance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    Out << "  </chars>\n  <kernings count=\"0\"/>\n</font>\n";
    return Out.str();
}

void WriteBmfontXmlFile(const std::string& FileName, const Ttipofont1& Font,
                        const TTargetOptions& Options) {
    WriteBmfontFiles(FileName, Font, Options, DescribeAsXml);
}

} // namespace

const TFileFormat& BmfontXmlFileFormat() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls return the same object.
    static const TFileFormat Format{
        .Name = "bmfont-xml",
        .Kind = "BMFont XML",
        .Caption = "BMFont XML and PNG page",
        .Extensions = {".xml"},
        .Use = TFormatUse::Target,
        .Options = BmfontOptions(),
        .Note = BmfontSamplingNote,
        .WriteHelp = "OUT.xml (--format bmfont-xml): the same BMFont as --format bmfont with its "
                     "description in XML, as the web engines' loaders (Phaser, Pixi) read it.",
        .Write = WriteBmfontXmlFile};
    return Format;
}
