/*
 * Ties a control to one Qt widget, which it places inside the form's client widget and deletes
 * with itself. Position, size, enabled state and visibility are read back from the widget, while
 * the font and tab order are also kept here.
 */
#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/QtText.h"

#include <QWidget>

TControl::TControl(TForm& Owner, QWidget* Widget) : Widget(Widget) {
    Widget->setParent(Owner.ClientHandle());
    Widget->setFocusPolicy(Qt::NoFocus);
}

TControl::~TControl() {
    // Deleting a widget also takes it off its Qt parent, so the parent will not delete it again.
    delete Widget;
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
    Widget->setGeometry(Left, Top, Width, Height);
}

int TControl::Left() const {
    return Widget->x();
}
int TControl::Top() const {
    return Widget->y();
}
int TControl::Width() const {
    return Widget->width();
}
int TControl::Height() const {
    return Widget->height();
}

void TControl::SetFont(const TFont& NewFont) {
    CurrentFont = NewFont;
    Widget->setFont(ToQFont(NewFont, Widget->font()));
}

void TControl::SetEnabled(bool Enabled) {
    Widget->setEnabled(Enabled);
}
bool TControl::Enabled() const {
    return Widget->isEnabled();
}

void TControl::SetTabOrder(int NewOrder) {
    Order = NewOrder;
    // Lifts the constructor's NoFocus: the widget now accepts focus by Tab and by click.
    Widget->setFocusPolicy(Qt::StrongFocus);
}

bool TControl::Showing() const {
    return Widget->isVisible();
}
