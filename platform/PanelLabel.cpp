#include "platform/PanelLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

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
    const QRect Box = contentsRect();
    if (Cut()) {
        const QRect Shown(Box.x(), Box.y(), ShownWidth() - Box.x(), Box.height());
        Painter.drawText(Shown, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, Shown.width()));
        return;
    }
    const QStaticText& Shown = Glyphs();
    Painter.drawStaticText(QPointF(Box.x(), Box.y() + (Box.height() - Shown.size().height()) / 2),
                           Shown);
}

int TPanelLabel::ShownWidth() const {
    return parentWidget() == nullptr ? width() : std::min(width(), parentWidget()->width() - x());
}

bool TPanelLabel::Cut() {
    return !text().isEmpty() && TextSize().width() > ShownWidth();
}

bool TPanelLabel::event(QEvent* Event) {
    if (Event->type() != QEvent::ToolTip)
        return QLabel::event(Event);
    if (Cut())
        ShowWhole(static_cast<QHelpEvent*>(Event)->globalPos());
    else
        QToolTip::hideText();
    return true;
}

// The press of a click on a text cut short is the label's, so that its release comes here.
void TPanelLabel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Cut())
        Event->accept();
    else
        QLabel::mousePressEvent(Event);
}

// Taken here, the release goes no further: the tooltip would hide at the sight of it.
void TPanelLabel::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || !Cut()) {
        QLabel::mouseReleaseEvent(Event);
        return;
    }
    Event->accept();
    ShowWhole(Event->globalPosition().toPoint());
}

void TPanelLabel::ShowWhole(const QPoint& Global) {
    // As rich text, with its spaces as they are, the tooltip wraps a long text over several lines.
    QToolTip::showText(Global, Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal), this,
                       QRect(0, 0, ShownWidth(), height()));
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
