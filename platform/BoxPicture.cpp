/*
 * Two flags decide when the handler runs: Fresh spares one showing a second run, and Painted lets
 * a partial paint build on the raster.
 */
#include "platform/BoxPicture.h"

#include <QPainter>

void TBoxPicture::PaintNow(QSize Size, QColor Ground) {
    Prepare(Size, Ground);
    Paint();
    Fresh = true;
    Painted = true;
}

void TBoxPicture::PaintPart(const TRect& Part, QSize Size, QColor Ground) {
    if (!Painted || Raster.size() != Size) {
        PaintNow(Size, Ground);
        return;
    }
    Prepare(Size, Ground);
    Canvas.SetClipRect(Part);
    Paint();
    // SetClipRect does not narrow the clip before it, so this opens the whole raster again.
    Canvas.SetClipRect({0, 0, Raster.width(), Raster.height()});
    Fresh = true;
}

void TBoxPicture::Invalidate() {
    Fresh = false;
    Painted = false;
}

void TBoxPicture::Show(QPainter& Painter, const QRect& Target, QSize Size, QColor Ground) {
    if (!Fresh)
        PaintNow(Size, Ground);
    // Good for one showing: the next Show runs the handler again unless a paint came between.
    Fresh = false;
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.drawImage(Target, Raster);
}

void TBoxPicture::Prepare(QSize Size, QColor Ground) {
    if (FitRaster(Raster, Size, Ground, Canvas, Text))
        Painted = false;
}
