#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/ModalDialogs.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <algorithm>

namespace {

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
    }
    return QMessageBox::Ok;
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

} // namespace

TMsgDlgBtn ShowMessageDialog(const std::string& Title, const std::string& Text, TMsgDlgType Type,
                             const std::vector<TMsgDlgBtn>& Buttons) {
    QMessageBox Box(ToIcon(Type), AnsiToQString(Title), AnsiToQString(Text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const TMsgDlgBtn Button : Buttons)
        Box.addButton(ToStandardButton(Button));
    const int Pressed = Box.exec();
    for (const TMsgDlgBtn Button : Buttons)
        if (ToStandardButton(Button) == Pressed)
            return Button;
    const bool CanCancel =
        std::find(Buttons.begin(), Buttons.end(), TMsgDlgBtn::mbCancel) != Buttons.end();
    return CanCancel || Buttons.empty() ? TMsgDlgBtn::mbCancel : Buttons.back();
}

bool ShowQueryDialog(const std::string& Title, TQuery& Query) {
    QDialog Dialog(QApplication::activeWindow());
    Dialog.setWindowTitle(AnsiToQString(Query.Caption.empty() ? Title : Query.Caption));
    auto* Form = new QFormLayout(&Dialog);
    std::vector<QWidget*> Inputs;
    for (const TQueryField& Field : Query.Fields) {
        if (Field.Choices.empty()) {
            auto* Number = new QSpinBox;
            Number->setRange(Field.Minimum, Field.Maximum);
            Number->setValue(Field.Value);
            Inputs.push_back(Number);
        } else {
            auto* Choice = new QComboBox;
            for (const std::string& Text : Field.Choices)
                Choice->addItem(AnsiToQString(Text));
            Choice->setCurrentIndex(Field.Value);
            Inputs.push_back(Choice);
        }
        Form->addRow(AnsiToQString(Field.Label), Inputs.back());
    }
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    Form->addRow(Buttons);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    for (std::size_t Index = 0; Index < Query.Fields.size(); ++Index) {
        if (auto* Number = dynamic_cast<QSpinBox*>(Inputs[Index]))
            Query.Fields[Index].Value = Number->value();
        else
            Query.Fields[Index].Value = static_cast<QComboBox*>(Inputs[Index])->currentIndex();
    }
    return true;
}

TMsgDlgBtn MessageDlg(const std::string& Text, TMsgDlgType Type,
                      const std::vector<TMsgDlgBtn>& Buttons) {
    return Application->MessageAsker(Application->Title, Text, Type, Buttons);
}

bool InputQuery(TQuery& Query) {
    return Application->QueryAsker(Application->Title, Query);
}
