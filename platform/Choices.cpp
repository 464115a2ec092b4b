/*
 * Wraps three Qt inputs so that their change signals run the controls' own events. Qt sends these
 * signals for changes by the program too, so a setter can run a handler before it returns; setting
 * what is already set runs none.
 */
#include "platform/Choices.h"

#include "platform/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

TComboBox::TComboBox(TForm& Owner)
    : TControl(Owner, new QComboBox), Box(static_cast<QComboBox*>(Handle())) {
    QObject::connect(Box, &QComboBox::currentIndexChanged,
                     [this] { Fire(OnChange, static_cast<TObject*>(this)); });
}

void TComboBox::SetItems(const std::vector<std::string>& Items) {
    // Clearing a box with a choice drops the index to -1, and the first item added becomes the
    // choice, so OnChange can run twice, the second time with one item in the list.
    Box->clear();
    for (const std::string& Item : Items)
        Box->addItem(SystemToQString(Item));
}

void TComboBox::SetItemIndex(int Index) {
    Box->setCurrentIndex(Index);
}

int TComboBox::ItemIndex() const {
    return Box->currentIndex();
}

int TComboBox::ItemCount() const {
    return Box->count();
}

TCheckBox::TCheckBox(TForm& Owner)
    : TControl(Owner, new QCheckBox), Box(static_cast<QCheckBox*>(Handle())) {
    QObject::connect(Box, &QCheckBox::toggled,
                     [this] { Fire(OnClick, static_cast<TObject*>(this)); });
}

void TCheckBox::SetCaption(const std::string& Caption) {
    Box->setText(SystemToQString(Caption));
}

void TCheckBox::SetChecked(bool Checked) {
    Box->setChecked(Checked);
}

bool TCheckBox::Checked() const {
    return Box->isChecked();
}

TSpinEdit::TSpinEdit(TForm& Owner)
    : TControl(Owner, new QSpinBox), Box(static_cast<QSpinBox*>(Handle())) {
    QObject::connect(Box, &QSpinBox::valueChanged,
                     [this] { Fire(OnChange, static_cast<TObject*>(this)); });
}

// Call this before SetValue: Qt starts with 0 to 99, so 150 set first would become 99 and stay so.
void TSpinEdit::SetRange(int MinValue, int MaxValue) {
    Box->setRange(MinValue, MaxValue);
}

void TSpinEdit::SetValue(int Value) {
    Box->setValue(Value);
}

int TSpinEdit::Value() const {
    return Box->value();
}
