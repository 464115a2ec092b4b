#pragma once

#include "platform/Control.h"

#include <string>

class QLineEdit;

// A one-line text box holding an ANSI string.
class TEdit : public TControl {
public:
    explicit TEdit(TForm& Owner);

    void SetText(const std::string& Text);
    std::string Text() const;
    // The text as Unicode characters.
    std::u32string Characters() const;
    // Keystrokes that would make the text longer are refused; 0 means no limit.
    void SetMaxLength(int Length);
    // Every typed character goes to the OEM code page and back, so the box holds only
    // characters that the OEM page has.
    void SetOEMConvert(bool Convert);
    // The box keeps every character typed, also those the ANSI page lacks, for a text that is
    // read as Characters(); Text() still gives them as '?'.
    void SetKeepsEveryCharacter(bool Keeps);

    // Runs on every change of the text, by typing or by the program, deletions included.
    TNotifyEvent OnChange;

private:
    QLineEdit* Line;
};
