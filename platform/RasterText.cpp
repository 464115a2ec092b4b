/*
 * Writes text into the 32-bit raster a canvas draws on. Write gets the text as a transparent
 * image, from the cache or freshly drawn, clips it and blends it pixel by pixel. FitRaster ties
 * raster, canvas and writer together and has to run again whenever the box changes size.
 */
#include "platform/RasterText.h"

#include "platform/QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

QFont ToQFont(const TCanvas::TTextFont& Font) {
    QFont Shown;
    Shown.setPixelSize(Font.Height);
    Shown.setBold(Font.Bold);
    return Shown;
}

// The text as the toolkit writes it, in its colour on a transparent ground.
QImage TextImage(const std::string& Text, const TCanvas::TTextFont& Font) {
    const QFont Shown = ToQFont(Font);
    const QFontMetrics Metrics(Shown);
    const QString Line = QString::fromUtf8(Text);
    // At least one pixel each way, because a painter cannot draw on an empty image.
    QImage Image(std::max(Metrics.horizontalAdvance(Line), 1), std::max(Metrics.height(), 1),
                 QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setFont(Shown);
    Painter.setPen(ToQColor(Font.Color));
    // The toolkit places text by its baseline, so the ascent puts the top of the line at row 0.
    Painter.drawText(0, Metrics.ascent(), Line);
    return Image;
}

// Lays a premultiplied pixel over an opaque one.
std::uint32_t Over(std::uint32_t Ground, std::uint32_t Ink) {
    // With ink alpha 128, Keep is 127 and Scale 128: a ground channel of 200 becomes 200 * 128 >>
    // 8 = 100, and the ink's channel is added. A scaled channel is at most Keep and a
    // premultiplied one at most its alpha, so the sum stays within 255 and does not carry into the
    // next channel.
    const std::uint32_t Keep = 255 - (Ink >> 24);
    if (Keep == 0)
        return Ink;
    // Red and blue, then green, each scaled by Keep / 256 (rounded up to reach 255).
    const std::uint32_t Scale = Keep + 1;
    const std::uint32_t RedBlue = ((Ground & 0xFF00FFu) * Scale >> 8) & 0xFF00FFu;
    const std::uint32_t Green = ((Ground & 0x00FF00u) * Scale >> 8) & 0x00FF00u;
    return 0xFF000000u | ((RedBlue | Green) + (Ink & 0xFFFFFFu));
}

} // namespace

const QImage& TRasterTextWriter::ImageOf(const std::string& Text, const TCanvas::TTextFont& Font) {
    // Past this many texts the view is not writing the same few labels again.
    constexpr std::size_t MostKept = 4096;
    // Emptying the cache destroys the images, so a reference returned earlier must not be kept
    // across calls.
    if (Images.size() >= MostKept)
        Images.clear();
    const auto [Found, Added] = Images.try_emplace({Font.Height, Font.Bold, Font.Color, Text});
    if (Added)
        Found->second = TextImage(Text, Font);
    return Found->second;
}

void TRasterTextWriter::Write(int X, int Y, const std::string& Text, const TCanvas::TTextFont& Font,
                              const TRect& Clip) {
    const QImage& Image = ImageOf(Text, Font);
    // Right and Bottom are exclusive, and without overlap the loops do not run. With X = -3 the
    // columns start at 0 and read the image from its column 3.
    const int Left = std::max(X, Clip.Left);
    const int Right = std::min({X + Image.width(), Clip.Right, Raster.width()});
    const int Top = std::max(Y, Clip.Top);
    const int Bottom = std::min({Y + Image.height(), Clip.Bottom, Raster.height()});
    for (int Row = std::max(Top, 0); Row < Bottom; ++Row) {
        const auto* Ink = reinterpret_cast<const std::uint32_t*>(Image.constScanLine(Row - Y));
        auto* Ground = reinterpret_cast<std::uint32_t*>(Raster.scanLine(Row));
        for (int Column = std::max(Left, 0); Column < Right; ++Column)
            if (const std::uint32_t Pixel = Ink[Column - X]; Pixel != 0)
                Ground[Column] = Over(Ground[Column], Pixel);
    }
}

int TRasterTextWriter::Width(const std::string& Text, const TCanvas::TTextFont& Font) const {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromUtf8(Text));
}

bool FitRaster(QImage& Raster, QSize Size, QColor Ground, TCanvas& Canvas,
               TRasterTextWriter& Text) {
    const bool New = Raster.size() != Size;
    if (New) {
        Raster = QImage(Size, QImage::Format_RGB32);
        Raster.fill(Ground);
    }
    // Attached on every call, even at an unchanged size, because bits() can move the pixels when
    // the image data was shared. The canvas takes its row length in pixels, hence the division by
    // 4 bytes.
    Canvas.Attach(reinterpret_cast<std::uint32_t*>(Raster.bits()), Raster.bytesPerLine() / 4,
                  Raster.width(), Raster.height());
    Canvas.AttachTextWriter(&Text);
    return New;
}
