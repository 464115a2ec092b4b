/*
 * Builds the program's modal questions as toolkit dialogs and turns what the user does into plain
 * values. MessageDlg and InputQuery add the application's title and hand the question to an asker
 * held by Application, while ShowMessageDialog and ShowQueryDialog build the windows themselves
 * and wait in exec until they close. The keyboard answers come from EnterAnswer and EscapeAnswer,
 * which depend on nothing but the buttons offered. In a query, QueryNumber decides both whether OK
 * can be pressed and which number is stored, so the two cannot disagree.
 */
#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/ModalDialogs.h"
#include "platform/QtText.h"
#include "platform/SafeWrite.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

namespace {

// NoButton means the toolkit has no such button; AddButton then takes the caption and role from
// OwnButton.
QMessageBox::StandardButton ToStandardButton(TMsgDlgBtn Button) {
    switch (Button) {
    case TMsgDlgBtn::mbOK:
        return QMessageBox::Ok;
    case TMsgDlgBtn::mbCancel:
        return QMessageBox::Cancel;
    case TMsgDlgBtn::mbSave:
        return QMessageBox::Save;
    case TMsgDlgBtn::mbDiscard:
        return QMessageBox::Discard;
    case TMsgDlgBtn::mbYes:
        return QMessageBox::Yes;
    case TMsgDlgBtn::mbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

// The caption and role of a button the toolkit has no standard one for.
std::pair<const char*, QMessageBox::ButtonRole> OwnButton(TMsgDlgBtn Button) {
    switch (Button) {
    case TMsgDlgBtn::mbSaveAnyway:
        return {"Save anyway", QMessageBox::AcceptRole};
    case TMsgDlgBtn::mbSaveAs:
        return {"Save As...", QMessageBox::ActionRole};
    case TMsgDlgBtn::mbKeepMine:
        return {"Keep mine", QMessageBox::RejectRole};
    case TMsgDlgBtn::mbRecover:
        return {"Recover", QMessageBox::AcceptRole};
    case TMsgDlgBtn::mbLater:
        return {"Later", QMessageBox::RejectRole};
    // Takes mbReload, and would also caption as "Reload" a new button that has no case here or in
    // ToStandardButton.
    default:
        return {"Reload", QMessageBox::AcceptRole};
    }
}

QAbstractButton* AddButton(QMessageBox& Box, TMsgDlgBtn Button) {
    if (const QMessageBox::StandardButton Standard = ToStandardButton(Button);
        Standard != QMessageBox::NoButton)
        return Box.addButton(Standard);
    // The role affects how the toolkit arranges and treats the button, not the answer:
    // ShowMessageDialog finds that by the button's pointer.
    const auto [Caption, Role] = OwnButton(Button);
    return Box.addButton(QString::fromUtf8(Caption), Role);
}

QMessageBox::Icon ToIcon(TMsgDlgType Type) {
    switch (Type) {
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A text too long for a message box, such as the list of shortcuts, in a box of its own size that
// scrolls, with one OK button.
constexpr int LongTextLines = 24;

// The dialog lives on the stack and owns its layout and widgets, so they go with it on return. The
// result of exec is dropped because OK and closing the window mean the same here.
void ShowLongText(const std::string& Title, const std::string& Text) {
    QDialog Dialog(QApplication::activeWindow());
    Dialog.setWindowTitle(SystemToQString(Title));
    auto* Layout = new QVBoxLayout(&Dialog);
    auto* View = new QPlainTextEdit(SystemToQString(Text));
    View->setReadOnly(true);
    View->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Layout->addWidget(View);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    Layout->addWidget(Buttons);
    Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // With the focus on OK instead of the text, the keyboard can close the box at once.
    Buttons->button(QDialogButtonBox::Ok)->setFocus();
    Dialog.resize(640, 480);
    Dialog.exec();
}

} // namespace

TMsgDlgBtn ShowMessageDialog(const std::string& Title, const std::string& Text, TMsgDlgType Type,
                             const std::vector<TMsgDlgBtn>& Buttons) {
    // Line breaks are counted, not lines as wrapped: 23 of them still give a message box, 24 the
    // scrolling one. A question with any other set of buttons stays a message box however long it
    // is, since the scrolling box can only answer mbOK; that box also shows no icon.
    if (Buttons == std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK} &&
        std::count(Text.begin(), Text.end(), '\n') >= LongTextLines) {
        ShowLongText(Title, Text);
        return TMsgDlgBtn::mbOK;
    }
    QMessageBox Box(ToIcon(Type), SystemToQString(Title), SystemToQString(Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Pairs each button with its answer, because the buttons from OwnButton have no standard value
    // to translate back.
    std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> Added;
    for (const TMsgDlgBtn Button : Buttons) {
        Added.emplace_back(AddButton(Box, Button), Button);
        if (Button == EnterAnswer(Buttons))
            Box.setDefaultButton(qobject_cast<QPushButton*>(Added.back().first));
        // Set explicitly so that the toolkit does not pick an escape button by its own rules. For
        // Recover and Later, Enter presses Recover and Escape presses Later.
        if (Button == EscapeAnswer(Buttons))
            Box.setEscapeButton(Added.back().first);
    }
    Box.exec();
    for (const auto& [Shown, Button] : Added)
        if (Shown == Box.clickedButton())
            return Button;
    // Reached when the button clicked is none of those added; with an empty list the answer is
    // therefore mbCancel.
    return EscapeAnswer(Buttons);
}

namespace {

// The order of Preferred decides, not that of Buttons, whose order matters only when nothing
// preferred is offered: a lone mbOK is then the answer. An empty list gives mbCancel.
TMsgDlgBtn FirstOffered(const std::vector<TMsgDlgBtn>& Buttons,
                        std::initializer_list<TMsgDlgBtn> Preferred) {
    for (const TMsgDlgBtn Each : Preferred)
        if (std::find(Buttons.begin(), Buttons.end(), Each) != Buttons.end())
            return Each;
    return Buttons.empty() ? TMsgDlgBtn::mbCancel : Buttons.front();
}

} // namespace

TMsgDlgBtn EnterAnswer(const std::vector<TMsgDlgBtn>& Buttons) {
    return FirstOffered(Buttons, {TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbKeepMine,
                                  TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbLater, TMsgDlgBtn::mbNo});
}

TMsgDlgBtn EscapeAnswer(const std::vector<TMsgDlgBtn>& Buttons) {
    // Offered both Keep mine and Cancel, Escape gives Cancel where Enter gives Keep mine.
    return FirstOffered(Buttons, {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbLater, TMsgDlgBtn::mbKeepMine,
                                  TMsgDlgBtn::mbNo, TMsgDlgBtn::mbRecover});
}

namespace {

std::string RangeOf(const TQueryField& Field) {
    return std::to_string(Field.Minimum) + " to " + std::to_string(Field.Maximum);
}

// A query's fields as the dialog's inputs: a text box for a number, a list for a choice.
class TQueryInputs {
public:
    TQueryInputs(const TQuery& Query, QDialog& Dialog, QFormLayout& Layout) : Query(Query) {
        for (const TQueryField& Field : Query.Fields) {
            const QString Label = SystemToQString(
                Field.Choices.empty() ? Field.Label + " (" + RangeOf(Field) + ")" : Field.Label);
            if (Field.Choices.empty()) {
                auto* Number = new QLineEdit(QString::number(Field.Value));
                // Connected after the starting text is set, so Check cannot run before Hint and
                // Buttons exist. The handler holds this object's address, so the object must stay
                // in place while the dialog runs. A list needs no handler, as Check tests numbers
                // only.
                QObject::connect(Number, &QLineEdit::textChanged, &Dialog, [this] { Check(); });
                Inputs.push_back(Number);
            } else {
                auto* Choice = new QComboBox;
                for (const std::string& Text : Field.Choices)
                    Choice->addItem(SystemToQString(Text));
                Choice->setCurrentIndex(Field.Value);
                Inputs.push_back(Choice);
            }
            Inputs.back()->setAccessibleName(Label);
            Layout.addRow(Label, Inputs.back());
        }
        Hint = new QLabel;
        Hint->setWordWrap(true);
        Layout.addRow(Hint);
        Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
        QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
        Layout.addRow(Buttons);
        // Sets the first state: a starting value out of range opens the dialog with OK disabled
        // and the hint shown.
        Check();
    }

    // The values shown, into the query; only called once every number is in its range.
    void Take(TQuery& Into) const {
        // The number is read without a test, which relies on Check having disabled OK for a bad
        // one. Into may be the very query the inputs refer to, as in ShowQueryDialog, because only
        // Value is written and QueryNumber reads only the limits.
        for (std::size_t Index = 0; Index < Inputs.size(); ++Index) {
            if (const auto* Number = qobject_cast<QLineEdit*>(Inputs[Index]))
                Into.Fields[Index].Value =
                    *QueryNumber(QStringToAnsi(Number->text()), Query.Fields[Index]);
            else
                Into.Fields[Index].Value = static_cast<QComboBox*>(Inputs[Index])->currentIndex();
        }
    }

private:
    // OK is enabled only while every number is in its range; the hint says what a wrong one needs.
    void Check() {
        // Gathers a sentence for every wrong number, not just the first, so an empty text means
        // that all are in range.
        std::string Wrong;
        for (std::size_t Index = 0; Index < Inputs.size(); ++Index) {
            const auto* Number = qobject_cast<QLineEdit*>(Inputs[Index]);
            const TQueryField& Field = Query.Fields[Index];
            if (Number && !QueryNumber(QStringToAnsi(Number->text()), Field))
                Wrong += Field.Label + ": a whole number from " + RangeOf(Field) + ". ";
        }
        Hint->setText(SystemToQString(Wrong));
        Hint->setVisible(!Wrong.empty());
        Buttons->button(QDialogButtonBox::Ok)->setEnabled(Wrong.empty());
    }

    // A reference, so the caller's query must outlive this object; its fields must not be added,
    // removed or reordered meanwhile.
    const TQuery& Query;
    // One input per field, in the order of Query.Fields; Check and Take match them by index.
    std::vector<QWidget*> Inputs;
    QLabel* Hint;
    QDialogButtonBox* Buttons;
};

} // namespace

// The query changes only after OK; on cancel it keeps the values it came with. Title is used only
// when the query has no caption.
bool ShowQueryDialog(const std::string& Title, TQuery& Query) {
    QDialog Dialog(QApplication::activeWindow());
    Dialog.setWindowTitle(SystemToQString(Query.Caption.empty() ? Title : Query.Caption));
    auto* Layout = new QFormLayout(&Dialog);
    const TQueryInputs Inputs(Query, Dialog, *Layout);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Inputs.Take(Query);
    return true;
}

// Trims spaces, then requires the whole remainder to be one number. With limits 1 and 255, " 12 "
// is cut to "12" and gives 12, while "300", "12a", "1 2" and "+5" give nothing, as does a text of
// spaces alone.
std::optional<int> QueryNumber(const std::string& Text, const TQueryField& Field) {
    const auto First = Text.find_first_not_of(' ');
    const auto Last = Text.find_last_not_of(' ');
    if (First == std::string::npos)
        return std::nullopt;
    const std::string Digits = Text.substr(First, Last - First + 1);
    // Wider than int, so that a number too big for int is still compared with the limits; one too
    // big even for this type is reported in Error.
    long long Value = 0;
    const char* End = Digits.data() + Digits.size();
    const auto [Stop, Error] = std::from_chars(Digits.data(), End, Value);
    if (Error != std::errc() || Stop != End || Value < Field.Minimum || Value > Field.Maximum)
        return std::nullopt;
    return static_cast<int>(Value);
}

// Application must already be set when this or InputQuery is called, as both go through it without
// a test.
TMsgDlgBtn MessageDlg(const std::string& Text, TMsgDlgType Type,
                      const std::vector<TMsgDlgBtn>& Buttons) {
    return Application->MessageAsker(Application->Title, Text, Type, Buttons);
}

bool InputQuery(TQuery& Query) {
    return Application->QueryAsker(Application->Title, Query);
}

bool ConfirmReadOnly(const std::string& FileName) {
    // A file that is not read-only is accepted without a question. The message shows the name
    // without its folders, and any answer but mbYes refuses.
    return !IsReadOnlyFile(FileName) ||
           MessageDlg(
               std::filesystem::path(FileName).filename().string() + " is read-only. Save anyway?",
               TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TMsgDlgBtn::mbYes;
}
