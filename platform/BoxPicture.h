#pragma once

// Inside the layer only: what a box the program paints keeps between its paints. The paint
// handler draws on the canvas into a raster of the box's size; the screen shows that raster, so a
// paint the program asked for needs no second run of the handler, and a paint of a part builds on
// the whole paint before it.

#include "platform/Canvas.h"
#include "platform/RasterText.h"

#include <QImage>
#include <functional>

class QPainter;
class QRect;

class TBoxPicture {
public:
    // Paint runs the box's paint handler on Canvas.
    explicit TBoxPicture(std::function<void()> Paint) : Paint(std::move(Paint)) {}

    TCanvas Canvas;

    // Runs the handler into a raster of Size now; a new raster starts in Ground.
    void PaintNow(QSize Size, QColor Ground);
    // Runs the handler with the canvas clipped to Part, over what the raster holds; the whole
    // raster when it holds no whole paint at Size.
    void PaintPart(const TRect& Part, QSize Size, QColor Ground);
    // The next showing paints the raster whole first.
    void Invalidate();
    // Draws the raster over Target, without smoothing, painting it first when nothing was painted
    // since it was last shown.
    void Show(QPainter& Painter, const QRect& Target, QSize Size, QColor Ground);

private:
    // The raster follows the box's size; a new one starts in Ground and holds no whole paint.
    void Prepare(QSize Size, QColor Ground);

    std::function<void()> Paint;
    QImage Raster;
    TRasterTextWriter Text{Raster};
    // The raster already holds the latest paint, so showing it needs no second run of the handler.
    bool Fresh = false;
    // The raster holds a whole paint at its size, which a paint of a part can build on.
    bool Painted = false;
};
