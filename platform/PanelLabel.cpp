#include "platform/PanelLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

// Texts remembered before the label forgets them all: the cells of a large glyph make many.
constexpr qsizetype RememberedTexts = 64;

} // namespace

TPanelLabel::TPanelLabel(QWidget* Parent) : QLabel(Parent) {
    setTextFormat(Qt::PlainText);
}

// Drawn as the style draws a label's text: in the pen of the label's role, from the left,
// centred on the height.
void TPanelLabel::paintEvent(QPaintEvent*) {
    if (text().isEmpty())
        return;
    QPainter Painter(this);
    QStyleOption Option;
    Option.initFrom(this);
    Painter.setPen(QPen(Option.palette.brush(foregroundRole()), Painter.pen().widthF()));
    const QStaticText& Shown = Glyphs();
    const QRect Box = contentsRect();
    Painter.drawStaticText(QPointF(Box.x(), Box.y() + (Box.height() - Shown.size().height()) / 2),
                           Shown);
}

void TPanelLabel::changeEvent(QEvent* Event) {
    // Another font lays every text out anew.
    if (Event->type() == QEvent::FontChange)
        Shapes.clear();
    QLabel::changeEvent(Event);
}

TPanelLabel::TShape& TPanelLabel::Shape() {
    const QString Text = text();
    const auto Known = Shapes.find(Text);
    if (Known != Shapes.end())
        return *Known;
    if (Shapes.size() >= RememberedTexts)
        Shapes.clear();
    TShape& New = Shapes[Text];
    New.Size = sizeHint();
    return New;
}

const QStaticText& TPanelLabel::Glyphs() {
    std::optional<QStaticText>& Laid = Shape().Glyphs;
    if (!Laid) {
        Laid.emplace(text());
        Laid->setTextFormat(Qt::PlainText);
        Laid->setPerformanceHint(QStaticText::AggressiveCaching);
        Laid->prepare(QTransform(), font());
    }
    return *Laid;
}
