/*
 * Turns Qt's mouse buttons, held keys and key codes into the values the program's own handlers
 * take. The functions keep no state and do not call one another; a mouse handler combines the
 * button that changed, the buttons and keys held, and each coordinate rounded to a whole pixel.
 */
#include "platform/QtInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

TMouseButton ToMouseButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        // Side buttons and the like also count as the left one.
        return TMouseButton::mbLeft;
    }
}

TShiftState ToShiftState(const QInputEvent& Event) {
    TShiftState Shift = 0;
    const auto Keys = Event.modifiers();
    if (Keys & Qt::ShiftModifier)
        Shift |= ssShift;
    if (Keys & Qt::AltModifier)
        Shift |= ssAlt;
    if (Keys & Qt::ControlModifier)
        Shift |= ssCtrl;
    // A key event fails this cast and yields modifier bits alone. On a release, Qt's buttons() no
    // longer holds the button let go.
    if (const auto* Mouse = dynamic_cast<const QMouseEvent*>(&Event)) {
        const auto Buttons = Mouse->buttons();
        if (Buttons & Qt::LeftButton)
            Shift |= ssLeft;
        if (Buttons & Qt::RightButton)
            Shift |= ssRight;
        if (Buttons & Qt::MiddleButton)
            Shift |= ssMiddle;
    }
    return Shift;
}

int ToVirtualKey(const QKeyEvent& Event) {
    const int Key = Event.key();
    // Qt numbers these keys by their ASCII codes, so A passes through as 65.
    if ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || (Key >= Qt::Key_A && Key <= Qt::Key_Z))
        return Key;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Space:
        return vkSpace;
    case Qt::Key_PageUp:
        return vkPrior;
    case Qt::Key_PageDown:
        return vkNext;
    case Qt::Key_End:
        return vkEnd;
    case Qt::Key_Home:
        return vkHome;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    case Qt::Key_Delete:
        return vkDelete;
    case Qt::Key_Shift:
        return vkShift;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vkOemPlus;
    case Qt::Key_Minus:
        return vkOemMinus;
    default:
        return 0;
    }
}

int Floor(qreal Value) {
    // A bare cast would turn -0.5 into 0, inside the box; this gives -1.
    return static_cast<int>(std::floor(Value));
}
