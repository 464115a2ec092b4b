#pragma once

#include "platform/Control.h"

#include <string>

class QLabel;

// Static text that sizes itself to its caption and keeps its left edge. An "&" in the caption
// marks the next character as the accelerator and is not shown ("&&" shows one "&").
class TLabel : public TControl {
public:
    explicit TLabel(TForm& Owner);

    // In the character set of the label's font: OEM for an OEM font, ANSI for an ANSI one, and
    // the system's own (UTF-8) for the default set.
    void SetCaption(const std::string& Caption);
    const std::string& Caption() const { return CurrentCaption; }
    // The text the label shows, after the accelerator marks are taken out.
    std::string ShownText() const;
    void SetFont(const TFont& Font);
    // A label that wraps keeps the width it was given and grows down to hold its caption.
    void SetWordWrap(bool Wrap);

private:
    // Puts the caption, without its accelerator marks, into the widget in the font's character
    // set, and sizes the label to it.
    void RenderCaption();

    QLabel* Text;
    std::string CurrentCaption;
    bool Wraps = false;
};

// The caption without its accelerator marks.
std::string StripAccelerators(const std::string& Caption);
