#pragma once

#include "platform/Control.h"

#include <string>
#include <vector>

class QLabel;
class QStatusBar;

// A bar of text panels below a form's client area; the form grows by its height. Each panel sizes
// itself to its text, but for the last, which takes the room that is left.
class TStatusBar : public TComponent {
public:
    // Panels names each panel for assistive technology.
    TStatusBar(TForm& Owner, const std::vector<std::string>& Panels);

    // Text is UTF-8, for the characters of both code pages alike.
    void SetText(int Panel, const std::string& Text);
    std::string Text(int Panel) const;

private:
    QStatusBar* Bar;
    std::vector<QLabel*> Labels;
};
