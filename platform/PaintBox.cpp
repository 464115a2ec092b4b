#include "platform/PaintBox.h"

#include "platform/QtInput.h"
#include "platform/RasterText.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

class TPaintBoxWidget : public QWidget {
public:
    explicit TPaintBoxWidget(TPaintBox& Owner) : Owner(Owner) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    TCanvas Canvas;

    // Runs the paint handler into the raster now; the screen shows it at the next paint event.
    void PaintNow() {
        PrepareRaster();
        Fire(Owner.OnPaint, static_cast<TObject*>(&Owner));
        Fresh = true;
        Painted = true;
    }

    // Runs the paint handler with the canvas clipped to Part, over what the raster holds.
    void PaintPart(const TRect& Part) {
        if (!Painted || Raster.size() != size()) {
            PaintNow();
            return;
        }
        PrepareRaster();
        Canvas.SetClipRect(Part);
        Fire(Owner.OnPaint, static_cast<TObject*>(&Owner));
        Canvas.SetClipRect({0, 0, Raster.width(), Raster.height()});
        Fresh = true;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Fresh)
            PaintNow();
        Fresh = false;
        QPainter Painter(this);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        Painter.drawImage(rect(), Raster);
    }

    void mousePressEvent(QMouseEvent* Event) override { MouseDown(*Event, 0); }
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        MouseDown(*Event, ssDouble);
        Fire(Owner.OnDblClick, static_cast<TObject*>(&Owner));
    }

    void mouseReleaseEvent(QMouseEvent* Event) override {
        const QPointF Point = Event->position();
        Fire(Owner.OnMouseUp, static_cast<TObject*>(&Owner), ToMouseButton(Event->button()),
             ToShiftState(*Event), Floor(Point.x()), Floor(Point.y()));
    }

    void mouseMoveEvent(QMouseEvent* Event) override {
        const QPointF Point = Event->position();
        Fire(Owner.OnMouseMove, static_cast<TObject*>(&Owner), ToShiftState(*Event),
             Floor(Point.x()), Floor(Point.y()));
    }

private:
    void MouseDown(const QMouseEvent& Event, TShiftState Extra) {
        const QPointF Point = Event.position();
        Fire(Owner.OnMouseDown, static_cast<TObject*>(&Owner), ToMouseButton(Event.button()),
             ToShiftState(Event) | Extra, Floor(Point.x()), Floor(Point.y()));
    }

    // The raster follows the box's size; a new one starts in the box's colour.
    void PrepareRaster() {
        if (FitRaster(Raster, size(), QColor::fromRgb(Owner.Color()), Canvas, Text))
            Painted = false;
    }

    TPaintBox& Owner;
    QImage Raster;
    TRasterTextWriter Text{Raster};
    // The raster already holds the latest paint, so showing it needs no second run of the handler.
    bool Fresh = false;
    // The raster holds a whole paint at its size, which a paint of a part can build on.
    bool Painted = false;
};

TPaintBox::TPaintBox(TForm& Owner)
    : TControl(Owner, new TPaintBoxWidget(*this)), Box(static_cast<TPaintBoxWidget*>(Handle())),
      Canvas(&Box->Canvas) {}

void TPaintBox::Repaint() {
    if (!Box->isVisible())
        return;
    Box->PaintNow();
    // The screen shows the new raster at the next paint event; several repaints in one handler
    // are shown together.
    Box->update();
}

void TPaintBox::Repaint(const TRect& Part) {
    if (!Box->isVisible())
        return;
    Box->PaintPart(Part);
    Box->update(QRect(Part.Left, Part.Top, Part.Right - Part.Left, Part.Bottom - Part.Top));
}
