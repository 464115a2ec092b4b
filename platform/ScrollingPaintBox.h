#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <string>
#include <vector>

class TScrollingPaintBoxWidget;

// A box the program paints itself, whose content may be larger than the box: scroll bars show
// when it is. OnPaint draws the part of the content in view on Canvas, a raster of the box's
// visible size, whose pixel (0, 0) is the content's (ScrollX(), ScrollY()); at a device pixel
// ratio above 1 it is scaled without smoothing, so pixels stay crisp. The mouse is reported in
// content pixels. The box takes the keyboard focus; its keys go to OnKeyDown and OnKeyUp, and
// those of ClaimedKeys reach it before the program's shortcuts.
class TScrollingPaintBox : public TControl {
    // First of the members, because Canvas is initialised from it.
    TScrollingPaintBoxWidget* Box;

public:
    explicit TScrollingPaintBox(TForm& Owner);

    // What the view shows stays until a repaint, unless its size or scroll changes with the new
    // content's scroll bars.
    void SetContentSize(int Width, int Height);
    int ContentWidth() const;
    int ContentHeight() const;
    // The size of the part in view, and where it starts in the content.
    int VisibleWidth() const;
    int VisibleHeight() const;
    int ScrollX() const;
    int ScrollY() const;
    void ScrollTo(int X, int Y);
    // Scrolls as little as needed to bring the content's rectangle into view.
    void ScrollToShow(const TRect& Part);

    // Paints the part in view at once when the box is showing.
    void Repaint();
    // Paints only what is in view of a rectangle of the content, over what the last paint drew.
    void Repaint(const TRect& Part);
    void SetFocus();
    // What assistive technology reads for the box; a new description is announced to it.
    void SetAccessibleName(const std::string& Name);
    void SetAccessibleDescription(const std::string& Description);
    std::string AccessibleDescription() const;

    TCanvas* Canvas;
    // Keys as "Ctrl+0", "Shift+Left".
    std::vector<std::string> ClaimedKeys;

    TNotifyEvent OnPaint;
    // As TPaintBox's, in content pixels.
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    // The wheel turned with Ctrl held; without Ctrl the wheel scrolls.
    TMouseWheelEvent OnMouseWheel;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    // The part in view changed size.
    TNotifyEvent OnResize;
    // The part in view moved over the content: a scroll bar, the wheel or ScrollTo moved it.
    TNotifyEvent OnScroll;
};
