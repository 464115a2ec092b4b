#include "platform/RasterText.h"

#include "platform/QtText.h"

#include <QFontMetrics>

namespace {

QFont ToQFont(const TCanvas::TTextFont& Font) {
    QFont Shown;
    Shown.setPixelSize(Font.Height);
    Shown.setBold(Font.Bold);
    return Shown;
}

} // namespace

void TRasterTextWriter::Write(int X, int Y, const std::string& Text, const TCanvas::TTextFont& Font,
                              const TRect& Clip) {
    if (!Painter)
        Painter = std::make_unique<QPainter>(&Raster);
    Painter->setClipRect(
        QRect(Clip.Left, Clip.Top, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top));
    Painter->setFont(ToQFont(Font));
    Painter->setPen(ToQColor(Font.Color));
    const QFontMetrics Metrics(Painter->font());
    Painter->drawText(X, Y + Metrics.ascent(), QString::fromUtf8(Text));
}

int TRasterTextWriter::Width(const std::string& Text, const TCanvas::TTextFont& Font) const {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromUtf8(Text));
}
