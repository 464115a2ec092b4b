#include "platform/PaintBox.h"

#include "platform/BoxPicture.h"
#include "platform/QtInput.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

class TPaintBoxWidget : public QWidget {
public:
    explicit TPaintBoxWidget(TPaintBox& Owner)
        : Picture([&Owner] { Fire(Owner.OnPaint, static_cast<TObject*>(&Owner)); }), Owner(Owner) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    TBoxPicture Picture;

    // Runs the paint handler into the raster now; the screen shows it at the next paint event.
    void PaintNow() { Picture.PaintNow(size(), Ground()); }
    // Runs the paint handler with the canvas clipped to Part, over what the raster holds.
    void PaintPart(const TRect& Part) { Picture.PaintPart(Part, size(), Ground()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Picture.Show(Painter, rect(), size(), Ground());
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

    // A new raster starts in the box's colour.
    QColor Ground() const { return QColor::fromRgb(Owner.Color()); }

    TPaintBox& Owner;
};

TPaintBox::TPaintBox(TForm& Owner)
    : TControl(Owner, new TPaintBoxWidget(*this)), Box(static_cast<TPaintBoxWidget*>(Handle())),
      Canvas(&Box->Picture.Canvas) {}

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
