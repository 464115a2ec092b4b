#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

class TPaintBoxWidget;

// A box the program paints itself. OnPaint draws on Canvas, a raster of the box's size that the
// box then shows; at a device pixel ratio above 1 it is scaled without smoothing, so pixels stay
// crisp.
class TPaintBox : public TControl {
    // First of the members, because Canvas is initialised from it.
    TPaintBoxWidget* Box;

public:
    explicit TPaintBox(TForm& Owner);

    // Paints at once when the box is showing, and does nothing otherwise.
    void Repaint();
    // Paints only the part of the box that Part covers: the paint handler runs with the canvas
    // clipped to it, and the rest keeps what the last paint drew. A box not painted yet at its
    // size is painted whole.
    void Repaint(const TRect& Part);
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    // The colour the raster holds before the first paint.
    void SetColor(TColor Color) { BackgroundColor = Color; }
    TColor Color() const { return BackgroundColor; }

    TCanvas* Canvas;

    TNotifyEvent OnPaint;
    // Any button; the second press of a double click is another mouse-down.
    TMouseEvent OnMouseDown;
    // Reported with no button held, and while a button pressed in the box is held also outside
    // it, with coordinates that can be negative.
    TMouseMoveEvent OnMouseMove;
    // A button pressed in the box is let go, wherever the mouse is then.
    TMouseEvent OnMouseUp;
    // After the mouse-down of a double click's second press.
    TNotifyEvent OnDblClick;

private:
    TColor BackgroundColor = clBtnFace;
};
