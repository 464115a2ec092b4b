#pragma once

#include "platform/Events.h"
#include "platform/Graphics.h"

class QWidget;
class TForm;

// Every object a form owns: its controls and its dialogs.
class TComponent : public TObject {};

// A control placed on a form at a fixed position in client pixels; it holds one toolkit widget.
class TControl : public TComponent {
public:
    ~TControl() override;

    void SetBounds(int Left, int Top, int Width, int Height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    void SetFont(const TFont& NewFont);
    const TFont& Font() const { return CurrentFont; }
    void SetEnabled(bool Enabled);
    bool Enabled() const;
    // Controls with a tab order take the keyboard focus in that order; others never do.
    void SetTabOrder(int Order);
    int TabOrder() const { return Order; }
    bool Showing() const;

    QWidget* Handle() const { return Widget; }

protected:
    TControl(TForm& Owner, QWidget* Widget);

private:
    QWidget* Widget;
    TFont CurrentFont;
    int Order = -1;
};
