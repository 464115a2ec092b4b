#pragma once

#include "platform/Application.h"
#include "platform/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

// A bare form on which a test places the controls it needs.
class TTestForm : public TForm {
public:
    using TForm::Make;
};

// Takes over the application's exception reporter for the life of the object and keeps every
// message it is given.
class TMessageCatcher {
public:
    TMessageCatcher() : Previous(Application->ExceptionReporter) {
        Application->ExceptionReporter = [this](const std::string& Title,
                                                const std::string& Message) {
            Titles.push_back(Title);
            Messages.push_back(Message);
        };
    }
    ~TMessageCatcher() { Application->ExceptionReporter = Previous; }

    std::vector<std::string> Titles;
    std::vector<std::string> Messages;

private:
    TApplication::TExceptionReporter Previous;
};

// Types text the way a keyboard layout delivers it, any character included.
inline void TypeText(QWidget* Widget, const QString& Text) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, Text);
    QKeyEvent Release(QEvent::KeyRelease, 0, Qt::NoModifier, Text);
    QApplication::sendEvent(Widget, &Press);
    QApplication::sendEvent(Widget, &Release);
}
