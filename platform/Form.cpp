#include "platform/Form.h"

#include "platform/QtText.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

TForm::TForm() : Window(std::make_unique<QWidget>()) {
    Window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Window->setAttribute(Qt::WA_QuitOnClose);
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& Caption) {
    Window->setWindowTitle(AnsiToQString(Caption));
}

std::string TForm::Caption() const {
    return QStringToAnsi(Window->windowTitle());
}

void TForm::SetClientSize(int Width, int Height) {
    Window->resize(Width, Height);
}
int TForm::ClientWidth() const {
    return Window->width();
}
int TForm::ClientHeight() const {
    return Window->height();
}

void TForm::SetColor(TColor Color) {
    QPalette Palette = Window->palette();
    Palette.setColor(QPalette::Window, ToQColor(Color));
    Window->setPalette(Palette);
    Window->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& Font) {
    Window->setFont(ToQFont(Font, Window->font()));
}

void TForm::DoCreate() {
    Fire(OnCreate, static_cast<TObject*>(this));
}

void TForm::Show() {
    if (Position == TPosition::poScreenCenter) {
        if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
            QRect Frame(QPoint(0, 0), Window->size());
            Frame.moveCenter(Screen->availableGeometry().center());
            Window->move(Frame.topLeft());
        }
    }
    ApplyTabOrder();
    Window->show();
}

void TForm::ApplyTabOrder() {
    std::vector<TControl*> Stops;
    for (const auto& Component : Components)
        if (auto* Control = dynamic_cast<TControl*>(Component.get());
            Control && Control->TabOrder() >= 0)
            Stops.push_back(Control);
    std::stable_sort(Stops.begin(), Stops.end(),
                     [](TControl* A, TControl* B) { return A->TabOrder() < B->TabOrder(); });
    for (std::size_t Index = 1; Index < Stops.size(); ++Index)
        QWidget::setTabOrder(Stops[Index - 1]->Handle(), Stops[Index]->Handle());
    const auto First = std::find_if(Stops.begin(), Stops.end(),
                                    [](TControl* Control) { return Control->Enabled(); });
    if (First != Stops.end())
        (*First)->Handle()->setFocus();
}
