#pragma once

#include "platform/Control.h"

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QSpinBox;

// A drop-down list of fixed choices, one of them chosen.
class TComboBox : public TControl {
public:
    explicit TComboBox(TForm& Owner);

    // In the system's own characters (UTF-8).
    void SetItems(const std::vector<std::string>& Items);
    void SetItemIndex(int Index);
    int ItemIndex() const;
    int ItemCount() const;

    // Runs when the user or the program chooses another item.
    TNotifyEvent OnChange;

private:
    QComboBox* Box;
};

// A box that is checked or not, with its caption beside it.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TForm& Owner);

    // In the system's own characters (UTF-8).
    void SetCaption(const std::string& Caption);
    void SetChecked(bool Checked);
    bool Checked() const;

    // Runs when the box is checked or cleared, by the user or the program.
    TNotifyEvent OnClick;

private:
    QCheckBox* Box;
};

// A whole number chosen within a range, typed or stepped with its arrows.
class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TForm& Owner);

    void SetRange(int MinValue, int MaxValue);
    // A value outside the range is clipped to it.
    void SetValue(int Value);
    int Value() const;

    // Runs when the user or the program sets another value.
    TNotifyEvent OnChange;

private:
    QSpinBox* Box;
};
