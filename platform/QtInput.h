#pragma once

// Inside the layer only: the toolkit's mouse and key events in the program's terms.

#include "platform/Events.h"

#include <QPointF>
#include <Qt>

class QInputEvent;
class QKeyEvent;
class QMouseEvent;

TMouseButton ToMouseButton(Qt::MouseButton Button);
// The keys held and, for a mouse event, the buttons held.
TShiftState ToShiftState(const QInputEvent& Event);
// The virtual key of a key event, or 0 for a key the program has no code for.
int ToVirtualKey(const QKeyEvent& Event);
// Mouse positions are whole pixels; positions left of or above the origin round down.
int Floor(qreal Value);
