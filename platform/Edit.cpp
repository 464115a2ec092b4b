#include "platform/Edit.h"

#include "platform/CodePages.h"
#include "platform/QtText.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Rewrites the text as it is typed: to ANSI, and with OEM conversion on, to OEM and back.
class TCodePageValidator : public QValidator {
public:
    TCodePageValidator(QObject* Parent, bool OemConvert)
        : QValidator(Parent), OemConvert(OemConvert) {}

    State validate(QString& Input, int&) const override {
        std::string Ansi = QStringToAnsi(Input);
        if (OemConvert) {
            CharToOemA(Ansi.c_str(), Ansi.data());
            for (char& Byte : Ansi)
                Byte = static_cast<char>(OemToAnsiChar(static_cast<std::uint8_t>(Byte)));
        }
        Input = AnsiToQString(Ansi);
        return Acceptable;
    }

private:
    bool OemConvert;
};

// True when one of the window's commands has Key as its shortcut. Select all stays the box's
// own, as on every desktop: the command keeps its menu item, and its key where no text box has
// the focus.
bool WindowCommandKey(const QWidget& Widget, const QKeyEvent& Key) {
    if (Key.matches(QKeySequence::SelectAll))
        return false;
    const QKeySequence Pressed(Key.keyCombination());
    for (const QAction* Action : Widget.window()->actions())
        if (Action->shortcuts().contains(Pressed))
            return true;
    return false;
}

// A line edit that leaves the keys of the window's commands to them, its own text undo included,
// even when the command is disabled at the moment; only select all stays its own.
class TLineEdit : public QLineEdit {
protected:
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::ShortcutOverride &&
            WindowCommandKey(*this, static_cast<QKeyEvent&>(*Event))) {
            Event->ignore();
            return true;
        }
        return QLineEdit::event(Event);
    }

    void keyPressEvent(QKeyEvent* Event) override {
        if (WindowCommandKey(*this, *Event))
            Event->ignore();
        else
            QLineEdit::keyPressEvent(Event);
    }
};

} // namespace

TEdit::TEdit(TForm& Owner)
    : TControl(Owner, new TLineEdit), Line(static_cast<QLineEdit*>(Handle())) {
    Line->setValidator(new TCodePageValidator(Line, false));
    QObject::connect(Line, &QLineEdit::textChanged,
                     [this] { Fire(OnChange, static_cast<TObject*>(this)); });
}

void TEdit::SetText(const std::string& Text) {
    Line->setText(AnsiToQString(Text));
}

std::string TEdit::Text() const {
    return QStringToAnsi(Line->text());
}

std::u32string TEdit::Characters() const {
    return Line->text().toStdU32String();
}

void TEdit::SetMaxLength(int Length) {
    Line->setMaxLength(Length > 0 ? Length : 32767);
}

void TEdit::SetOEMConvert(bool Convert) {
    const QValidator* Old = Line->validator();
    Line->setValidator(new TCodePageValidator(Line, Convert));
    delete Old;
}

void TEdit::SetKeepsEveryCharacter(bool Keeps) {
    const QValidator* Old = Line->validator();
    Line->setValidator(Keeps ? nullptr : new TCodePageValidator(Line, false));
    delete Old;
}
