#pragma once

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <optional>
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

// Answers every MessageDlg with Answer, or as Enter does when Answer is Enter(), for the life of
// the object, and keeps the texts asked and the answers given.
class TQuestionAnswerer {
public:
    explicit TQuestionAnswerer(std::optional<TMsgDlgBtn> Answer)
        : Previous(Application->MessageAsker) {
        Application->MessageAsker = [this, Answer](const std::string&, const std::string& Text,
                                                   TMsgDlgType,
                                                   const std::vector<TMsgDlgBtn>& Buttons) {
            Questions.push_back(Text);
            Answers.push_back(Answer.value_or(EnterAnswer(Buttons)));
            return Answers.back();
        };
    }
    ~TQuestionAnswerer() { Application->MessageAsker = Previous; }

    static std::optional<TMsgDlgBtn> Enter() { return std::nullopt; }

    std::vector<std::string> Questions;
    std::vector<TMsgDlgBtn> Answers;

private:
    TApplication::TMessageAsker Previous;
};

// Answers every InputQuery with the values given, in the order of the fields, or cancels it when
// there are none, for the life of the object; keeps the queries asked.
class TQueryAnswerer {
public:
    explicit TQueryAnswerer(std::vector<int> Values) : Previous(Application->QueryAsker) {
        Application->QueryAsker = [this, Values](const std::string&, TQuery& Query) {
            Asked.push_back(Query);
            for (std::size_t Index = 0; Index < Values.size() && Index < Query.Fields.size();
                 ++Index)
                Query.Fields[Index].Value = Values[Index];
            return !Values.empty();
        };
    }
    ~TQueryAnswerer() { Application->QueryAsker = Previous; }

    std::vector<TQuery> Asked;

private:
    TApplication::TQueryAsker Previous;
};

// Types text the way a keyboard layout delivers it, any character included.
inline void TypeText(QWidget* Widget, const QString& Text) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, Text);
    QKeyEvent Release(QEvent::KeyRelease, 0, Qt::NoModifier, Text);
    QApplication::sendEvent(Widget, &Press);
    QApplication::sendEvent(Widget, &Release);
}
