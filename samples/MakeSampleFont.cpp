// Makes a sample FF_1 font from a font face installed on the system: each printable character of
// code page 850 below 127 is rendered with anti-aliasing and reduced to the four pixel codes, and
// character code c goes into slot c + 1, where the editor's character lookup finds it.
//
// Usage: MakeSampleFont FAMILY PIXEL-SIZE OUTPUT

#include "font/FontFile.h"
#include "platform/CodePages.h"
#include "platform/Exception.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int FirstPrintable = 32;

// Code 1 is white, 3 silver and 2 grey on the editor's black, so coverage maps in that order.
std::uint8_t PixelCode(int Grey) {
    if (Grey >= 204)
        return 1;
    if (Grey >= 140)
        return 3;
    if (Grey >= 64)
        return 2;
    return 0;
}

TLetter RenderGlyph(const QFont& Font, const QFontMetrics& Metrics, char32_t Character,
                    int Height) {
    const QString Text = QString::fromStdU32String(std::u32string(1, Character));
    const int Width = std::clamp(Metrics.horizontalAdvance(Text), 1, 255);
    QImage Image(Width, Height, QImage::Format_Grayscale8);
    Image.fill(0);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setFont(Font);
    Painter.setPen(Qt::white);
    Painter.drawText(0, Metrics.ascent(), Text);
    Painter.end();
    TLetter Letter{{}, static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Height), true};
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Letter.Data.push_back(PixelCode(Image.constScanLine(Y)[X]));
    return Letter;
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    if (ArgumentCount != 4) {
        std::cerr << "usage: MakeSampleFont FAMILY PIXEL-SIZE OUTPUT\n";
        return 2;
    }
    QGuiApplication Toolkit(ArgumentCount, Arguments);
    QFont Face(QString::fromLocal8Bit(Arguments[1]));
    Face.setPixelSize(std::atoi(Arguments[2]));
    Face.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics Metrics(Face);
    const int Height = std::min(Metrics.height(), 254);

    Ttipofont1 Font;
    // The record holds one more than the file's glyph height.
    Font.Height = static_cast<std::uint8_t>(Height + 1);
    for (int Code = FirstPrintable; Code + 1 < GlyphSlots; ++Code) {
        TLetter& Letter = Font.Letters[Code + 1];
        Letter =
            RenderGlyph(Face, Metrics, OemCharToUnicode(static_cast<std::uint8_t>(Code)), Height);
        Font.MaxWidth = std::max(Font.MaxWidth, Letter.Width);
    }
    try {
        SaveFont(Arguments[3], Font);
    } catch (const Exception& Error) {
        std::cerr << "MakeSampleFont: " << Error.Message << "\n";
        return 1;
    }
    std::cout << Arguments[3] << ": height " << Height << "\n";
    return 0;
}
