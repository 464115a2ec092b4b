#include "platform/Button.h"

#include "platform/QtText.h"

#include <QPushButton>

TButton::TButton(TForm& Owner)
    : TControl(Owner, new QPushButton), Button(static_cast<QPushButton*>(Handle())) {
    QObject::connect(Button, &QPushButton::clicked,
                     [this] { Fire(OnClick, static_cast<TObject*>(this)); });
}

// The toolkit reads "&" in a button's text as the accelerator mark, as the class library does.
void TButton::SetCaption(const std::string& Caption) {
    Button->setText(AnsiToQString(Caption));
}

std::string TButton::Caption() const {
    return QStringToAnsi(Button->text());
}

void TButton::Click() {
    Button->click();
}
