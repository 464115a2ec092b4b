/*
 * Shows a scrollable view of content that the program paints, and turns Qt's input events into the
 * owner's handlers, with mouse positions in content pixels. TScrollingPaintBox is what the program
 * calls; the widget behind it holds the raster, the content's size and the scroll bars, and calls
 * back through a reference to its owner. A scroll or a resize invalidates the whole raster, to be
 * drawn at the next paint event, while Repaint runs the paint handler at once and then asks Qt to
 * show the result.
 */
#include "platform/ScrollingPaintBox.h"

#include "platform/BoxPicture.h"
#include "platform/QtInput.h"
#include "platform/QtText.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

class TScrollingPaintBoxWidget : public QAbstractScrollArea {
public:
    // The owner is still under construction when this runs, so only references to it may be kept
    // here. OnPaint is looked up at each call, so it can be assigned later.
    explicit TScrollingPaintBoxWidget(TScrollingPaintBox& Owner)
        : Picture([&Owner] { Fire(Owner.OnPaint, static_cast<TObject*>(&Owner)); }), Owner(Owner) {
        setFrameShape(QFrame::NoFrame);
        // Without tracking, Qt reports moves only while a button is held.
        viewport()->setMouseTracking(true);
        // Qt then leaves out clearing the background, so paintEvent has to cover the whole
        // viewport.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The owner's Canvas points into this member, so it must stay in place as long as the box is
    // used.
    TBoxPicture Picture;
    // In content pixels. Whoever changes it must call FitScrollBars afterwards.
    QSize Content{0, 0};

    QPoint Scroll() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

    // The scroll bars reach as far as the content is larger than the part in view.
    void FitScrollBars() {
        const QSize View = viewport()->size();
        // Content 1000 wide in a view of 300 scrolls from 0 to 700; content that fits gives 0 to
        // 0. A smaller range also pulls the current value back into it, which arrives as a scroll.
        horizontalScrollBar()->setRange(0, std::max(0, Content.width() - View.width()));
        horizontalScrollBar()->setPageStep(View.width());
        verticalScrollBar()->setRange(0, std::max(0, Content.height() - View.height()));
        verticalScrollBar()->setPageStep(View.height());
    }

    // Runs the paint handler into the raster now; the screen shows it at the next paint event.
    void PaintNow() { Picture.PaintNow(viewport()->size(), Qt::black); }
    // Runs the paint handler with the canvas clipped to Part of the view.
    void PaintPart(const TRect& Part) { Picture.PaintPart(Part, viewport()->size(), Qt::black); }

    // Drawn whole at the next paint event.
    void Invalidate() {
        Picture.Invalidate();
        viewport()->update();
    }

protected:
    bool event(QEvent* Event) override {
        // Qt asks with ShortcutOverride before it matches shortcuts. Accepting it makes the key
        // arrive as an ordinary press in keyPressEvent.
        if (Event->type() == QEvent::ShortcutOverride && Claims(*static_cast<QKeyEvent*>(Event))) {
            Event->accept();
            return true;
        }
        return QAbstractScrollArea::event(Event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter Painter(viewport());
        Picture.Show(Painter, viewport()->rect(), viewport()->size(), Qt::black);
    }

    void resizeEvent(QResizeEvent* Event) override {
        QAbstractScrollArea::resizeEvent(Event);
        // The ranges are fitted before OnResize, so that its handler reads a scroll position valid
        // for the new size.
        FitScrollBars();
        Invalidate();
        Fire(Owner.OnResize, static_cast<TObject*>(&Owner));
    }

    void scrollContentsBy(int, int) override {
        // The bars already hold their new values here, so the distances are not needed. Every
        // raster pixel now stands for another place in the content, hence the full redraw.
        Invalidate();
        Fire(Owner.OnScroll, static_cast<TObject*>(&Owner));
    }

    void mousePressEvent(QMouseEvent* Event) override { Mouse(Owner.OnMouseDown, *Event, 0); }
    // Qt sends this in place of the second press, so a double click calls OnMouseDown twice, the
    // second time with ssDouble.
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        Mouse(Owner.OnMouseDown, *Event, ssDouble);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override { Mouse(Owner.OnMouseUp, *Event, 0); }

    void mouseMoveEvent(QMouseEvent* Event) override {
        const QPoint At = ContentPoint(Event->position());
        Fire(Owner.OnMouseMove, static_cast<TObject*>(&Owner), ToShiftState(*Event), At.x(),
             At.y());
    }

    void wheelEvent(QWheelEvent* Event) override {
        if (!(Event->modifiers() & Qt::ControlModifier) || !Owner.OnMouseWheel) {
            QAbstractScrollArea::wheelEvent(Event);
            return;
        }
        // A notch is 120 eighths of a degree; a finer wheel's part of a notch is kept for later.
        WheelRest += Event->angleDelta().y();
        // Division and remainder both keep the sign, so turning back works alike. Two turns of 80
        // give no step and a rest of 80, then 160: one step and a rest of 40.
        const int Steps = WheelRest / 120;
        WheelRest %= 120;
        const QPoint At = ContentPoint(Event->position());
        if (Steps != 0)
            Fire(Owner.OnMouseWheel, static_cast<TObject*>(&Owner), ToShiftState(*Event), Steps,
                 At.x(), At.y());
        // Accepted even when no whole step came of it, so that the parent does not act on the part
        // turn.
        Event->accept();
    }

    // The keys are the box's: the arrows move no scroll bar.
    void keyPressEvent(QKeyEvent* Event) override {
        // A key without a virtual key code gives 0 and is not reported, though it is still
        // accepted. Repeats of a held key are reported as further presses.
        if (const int Key = ToVirtualKey(*Event))
            Fire(Owner.OnKeyDown, static_cast<TObject*>(&Owner), Key, ToShiftState(*Event));
        Event->accept();
    }

    void keyReleaseEvent(QKeyEvent* Event) override {
        // Releases made by auto-repeat are left out, so holding a key down ends in a single
        // OnKeyUp.
        if (const int Key = ToVirtualKey(*Event); Key != 0 && !Event->isAutoRepeat())
            Fire(Owner.OnKeyUp, static_cast<TObject*>(&Owner), Key, ToShiftState(*Event));
        Event->accept();
    }

private:
    QPoint ContentPoint(const QPointF& InView) const {
        // While a button is held the pointer can leave the view. Half a pixel left of it must give
        // -1, where cutting off the fraction would give 0.
        return QPoint(Floor(InView.x()), Floor(InView.y())) + Scroll();
    }

    void Mouse(const TMouseEvent& Handler, const QMouseEvent& Event, TShiftState Extra) {
        const QPoint At = ContentPoint(Event.position());
        Fire(Handler, static_cast<TObject*>(&Owner), ToMouseButton(Event.button()),
             ToShiftState(Event) | Extra, At.x(), At.y());
    }

    bool Claims(const QKeyEvent& Event) const {
        // The keypad flag is dropped so that a claimed "Ctrl+0" also matches the 0 of the keypad.
        const QKeySequence Pressed(Event.keyCombination().key() |
                                   (Event.modifiers() & ~Qt::KeypadModifier));
        return std::any_of(Owner.ClaimedKeys.begin(), Owner.ClaimedKeys.end(),
                           [&](const std::string& Key) {
                               return QKeySequence(QString::fromStdString(Key),
                                                   QKeySequence::PortableText) == Pressed;
                           });
    }

    TScrollingPaintBox& Owner;
    // Eighths of a degree not yet reported, between -119 and 119 from one event to the next.
    int WheelRest = 0;
};

// The base must be built first: it is given the widget that Handle returns for Box, and Canvas is
// then taken from Box.
TScrollingPaintBox::TScrollingPaintBox(TForm& Owner)
    : TControl(Owner, new TScrollingPaintBoxWidget(*this)),
      Box(static_cast<TScrollingPaintBoxWidget*>(Handle())), Canvas(&Box->Picture.Canvas) {
    Box->setFocusPolicy(Qt::StrongFocus);
}

void TScrollingPaintBox::SetContentSize(int Width, int Height) {
    if (Box->Content == QSize(Width, Height))
        return;
    Box->Content = QSize(Width, Height);
    // The part in view keeps what it shows: scroll bars that come, go or move with the new size
    // change the view's size or its scroll, which paint it whole.
    Box->FitScrollBars();
}

int TScrollingPaintBox::ContentWidth() const {
    return Box->Content.width();
}
int TScrollingPaintBox::ContentHeight() const {
    return Box->Content.height();
}
int TScrollingPaintBox::VisibleWidth() const {
    return Box->viewport()->width();
}
int TScrollingPaintBox::VisibleHeight() const {
    return Box->viewport()->height();
}
int TScrollingPaintBox::ScrollX() const {
    return Box->Scroll().x();
}
int TScrollingPaintBox::ScrollY() const {
    return Box->Scroll().y();
}

void TScrollingPaintBox::ScrollTo(int X, int Y) {
    // Each bar keeps its value within its range. They move one after the other, so a move in both
    // directions fires OnScroll twice, first with the old ScrollY.
    Box->horizontalScrollBar()->setValue(X);
    Box->verticalScrollBar()->setValue(Y);
}

void TScrollingPaintBox::ScrollToShow(const TRect& Part) {
    // With a view of 100 at 50, a part from 160 to 180 scrolls to 80, its end at the view's edge.
    // A part from 160 to 300 does not fit and scrolls to 160, so its start is what shows.
    const auto Show = [](QScrollBar* Bar, int From, int To, int View) {
        if (From < Bar->value())
            Bar->setValue(From);
        else if (To > Bar->value() + View)
            Bar->setValue(std::min(From, To - View));
    };
    Show(Box->horizontalScrollBar(), Part.Left, Part.Right, VisibleWidth());
    Show(Box->verticalScrollBar(), Part.Top, Part.Bottom, VisibleHeight());
}

void TScrollingPaintBox::Repaint() {
    if (!Box->isVisible())
        return;
    Box->PaintNow();
    Box->viewport()->update();
}

void TScrollingPaintBox::Repaint(const TRect& Part) {
    if (!Box->isVisible())
        return;
    // Moves the part from content to view coordinates and cuts off what lies outside the view.
    const QRect InView = QRect(Part.Left - ScrollX(), Part.Top - ScrollY(), Part.Right - Part.Left,
                               Part.Bottom - Part.Top)
                             .intersected(Box->viewport()->rect());
    if (InView.isEmpty())
        return;
    // QRect's right and bottom are the last pixels inside, while TRect ends one past them: a QRect
    // 5 wide at 10 has right 14, and 15 is passed.
    Box->PaintPart({InView.left(), InView.top(), InView.right() + 1, InView.bottom() + 1});
    Box->viewport()->update(InView);
}

void TScrollingPaintBox::SetFocus() {
    Box->setFocus();
}

void TScrollingPaintBox::SetAccessibleName(const std::string& Name) {
    Box->setAccessibleName(AnsiToQString(Name));
}

void TScrollingPaintBox::SetAccessibleDescription(const std::string& Description) {
    const QString Text = AnsiToQString(Description);
    // Setting the same text again would announce it again.
    if (Box->accessibleDescription() == Text)
        return;
    // The toolkit announces the new description to assistive technology.
    Box->setAccessibleDescription(Text);
}

std::string TScrollingPaintBox::AccessibleDescription() const {
    return QStringToAnsi(Box->accessibleDescription());
}
