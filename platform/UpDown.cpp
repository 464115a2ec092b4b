/*
 * Steps a number with two arrow buttons and writes it into an attached edit. Clicks go through
 * Dispatch to SetPosition, which holds the value in range and updates the edit; nothing here reads
 * the edit back.
 */
#include "platform/UpDown.h"

#include "platform/Edit.h"

#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>

namespace {

// The up arrow over the down arrow, each half the control's height.
class TArrowPair : public QWidget {
public:
    TArrowPair() : Up(Arrow(Qt::UpArrow)), Down(Arrow(Qt::DownArrow)) {}

    QToolButton* const Up;
    QToolButton* const Down;

protected:
    void resizeEvent(QResizeEvent*) override {
        Up->setGeometry(0, 0, width(), height() / 2);
        // The lower arrow takes the odd row: a height of 21 splits into 10 and 11.
        Down->setGeometry(0, height() / 2, width(), height() - height() / 2);
    }

private:
    QToolButton* Arrow(Qt::ArrowType Direction) {
        auto* Button = new QToolButton(this);
        Button->setArrowType(Direction);
        Button->setAutoRepeat(true);
        Button->setFocusPolicy(Qt::NoFocus);
        return Button;
    }
};

} // namespace

TUpDown::TUpDown(TForm& Owner) : TControl(Owner, new TArrowPair) {
    const auto* Arrows = static_cast<TArrowPair*>(Handle());
    QObject::connect(Arrows->Up, &QToolButton::clicked, [this] {
        Dispatch([this] { SetPosition(std::min(CurrentPosition + 1, Maximum)); });
    });
    QObject::connect(Arrows->Down, &QToolButton::clicked, [this] {
        Dispatch([this] { SetPosition(std::max(CurrentPosition - 1, Minimum)); });
    });
}

// Moves only the limits; the position stays as it is until SetPosition gets a different value. The
// minimum must not exceed the maximum, as std::clamp requires.
void TUpDown::SetRange(int NewMinimum, int NewMaximum) {
    Minimum = NewMinimum;
    Maximum = NewMaximum;
}

void TUpDown::SetPosition(int Value) {
    if (Value == CurrentPosition)
        return;
    CurrentPosition = std::clamp(Value, Minimum, Maximum);
    if (Buddy)
        Buddy->SetText(std::to_string(CurrentPosition));
}
