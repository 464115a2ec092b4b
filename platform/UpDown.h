#pragma once

#include "platform/Control.h"

class TEdit;

// Up and down arrows that step a position within a range and show it in a buddy edit.
class TUpDown : public TControl {
public:
    explicit TUpDown(TForm& Owner);

    void SetAssociate(TEdit* Edit) { Buddy = Edit; }
    void SetRange(int Minimum, int Maximum);
    // A value other than the current one is clipped to the range and written into the buddy.
    void SetPosition(int Value);
    int Position() const { return CurrentPosition; }
    int Min() const { return Minimum; }
    int Max() const { return Maximum; }

private:
    TEdit* Buddy = nullptr;
    int Minimum = 0;
    int Maximum = 100;
    int CurrentPosition = 0;
};
