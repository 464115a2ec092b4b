#pragma once

#include "platform/Control.h"

#include <string>

class QPushButton;

class TButton : public TControl {
public:
    explicit TButton(TForm& Owner);

    void SetCaption(const std::string& Caption);
    std::string Caption() const;
    // Presses the button as a click does.
    void Click();

    TNotifyEvent OnClick;

private:
    QPushButton* Button;
};
