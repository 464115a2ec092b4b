/*
 * Builds a form from a Qt window holding a vertical layout: bars on top, the client area in the
 * middle, footers below. The window turns Qt events into calls of the form's handlers, while the
 * client area remembers the size asked for and reports resizes. That stored size, not the current
 * one, drives FitToClient, which runs when it or the bars change and again on showing. A modal run
 * lends its loop to the window, whose hideEvent ends it however the window came to be hidden.
 */
#include "platform/Form.h"

#include "platform/Button.h"

#include "platform/QtText.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

// The top-level window; it asks its form before it closes.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& Owner) : Owner(Owner) { setAcceptDrops(true); }

    // The loop ShowModal runs until the window is hidden.
    QEventLoop* ModalLoop = nullptr;
    // The window a dialog belongs to.
    QWidget* OwnerWindow = nullptr;

protected:
    void hideEvent(QHideEvent*) override {
        if (ModalLoop != nullptr)
            ModalLoop->quit();
        if (OwnerWindow != nullptr && OwnerWindow->isVisible())
            OwnerWindow->activateWindow();
    }

    void dragEnterEvent(QDragEnterEvent* Event) override {
        if (Owner.OnDropFiles && !LocalFiles(*Event->mimeData()).empty())
            Event->acceptProposedAction();
    }

    void dropEvent(QDropEvent* Event) override {
        const std::vector<std::string> Files = LocalFiles(*Event->mimeData());
        if (!Owner.OnDropFiles || Files.empty())
            return;
        Event->acceptProposedAction();
        Fire(Owner.OnDropFiles, static_cast<TObject*>(&Owner), Files);
    }

    void changeEvent(QEvent* Event) override {
        QWidget::changeEvent(Event);
        // ActivationChange comes both when the window gains and when it loses activation; the
        // second test passes only the gain.
        if (Event->type() == QEvent::ActivationChange && isActiveWindow())
            Fire(Owner.OnActivate, static_cast<TObject*>(&Owner));
    }

    void keyPressEvent(QKeyEvent* Event) override {
        const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
        TButton* Button = Enter                            ? Owner.DefaultButton
                          : Event->key() == Qt::Key_Escape ? Owner.CancelButton
                                                           : nullptr;
        if (Button == nullptr || !Button->Enabled() || Event->modifiers() != Qt::NoModifier) {
            QWidget::keyPressEvent(Event);
            return;
        }
        Button->Click();
    }

    void closeEvent(QCloseEvent* Event) override {
        // A handler that raises keeps the window open.
        bool CanClose = !Owner.OnCloseQuery;
        if (Owner.OnCloseQuery)
            Dispatch([&] {
                bool Answer = true;
                Owner.OnCloseQuery(&Owner, Answer);
                // Copied only after the handler returns, so an exception leaves CanClose at the
                // false it starts with when a handler is set.
                CanClose = Answer;
            });
        Event->setAccepted(CanClose);
    }

private:
    static std::vector<std::string> LocalFiles(const QMimeData& Data) {
        std::vector<std::string> Files;
        for (const QUrl& Url : Data.urls())
            if (Url.isLocalFile())
                Files.push_back(QFile::encodeName(Url.toLocalFile()).toStdString());
        return Files;
    }

    TForm& Owner;
};

namespace {

// The client area asks the layout for the size the form gives it, and tells the form when it is
// resized.
class TClientArea : public QWidget {
public:
    explicit TClientArea(TForm& Owner) : Owner(Owner) {}

    QSize sizeHint() const override { return Size; }
    QSize Size{0, 0};

protected:
    void resizeEvent(QResizeEvent*) override {
        Fire(Owner.OnResize, static_cast<TObject*>(&Owner));
    }

private:
    TForm& Owner;
};

TRect ToRect(const QRect& Rect) {
    // QRect::right() is the last column inside, so the outer edge is computed: left 10 and width
    // 100 give 110, where right() gives 109.
    return {Rect.left(), Rect.top(), Rect.left() + Rect.width(), Rect.top() + Rect.height()};
}

} // namespace

// The window and client area get *this before the form is complete, so their constructors only
// keep the reference and call nothing on the form. Client has no parent until addWidget makes it a
// child of the window, which then deletes it.
TForm::TForm()
    : Window(std::make_unique<TFormWindow>(*this)), Client(new TClientArea(*this)),
      Layout(new QVBoxLayout(Window.get())) {
    Window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Only the application's main form ends the program when it closes.
    Window->setAttribute(Qt::WA_QuitOnClose, false);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Client, 1);
}

TForm::~TForm() = default;

QWidget* TForm::Handle() const {
    return Window.get();
}

QWidget* TForm::ClientHandle() const {
    return Client;
}

void TForm::SetCaption(const std::string& Caption) {
    Window->setWindowTitle(AnsiToQString(Caption));
}

std::string TForm::Caption() const {
    return QStringToAnsi(Window->windowTitle());
}

void TForm::SetClientSize(int Width, int Height) {
    static_cast<TClientArea*>(Client)->Size = QSize(Width, Height);
    Client->updateGeometry();
    FitToClient();
}

void TForm::AddBar(QWidget* Bar) {
    // Inserting at the client's index pushes the client down one: with a menu bar at 0 and the
    // client at 1, a tool bar goes in at 1 and the client moves to 2.
    Layout->insertWidget(Layout->indexOf(Client), Bar);
    Bars.push_back(Bar);
    FitToClient();
}

void TForm::AddFooter(QWidget* Footer) {
    Layout->addWidget(Footer);
    Bars.push_back(Footer);
    FitToClient();
}

void TForm::FitToClient() {
    const QSize Size = static_cast<TClientArea*>(Client)->Size;
    int BarsHeight = 0;
    for (const QWidget* Bar : Bars)
        BarsHeight += Bar->sizeHint().height();
    // A 400 by 300 client with bars 22 and 30 high gives a 400 by 352 window; a size the user
    // dragged the window to is dropped.
    Window->resize(Size.width(), Size.height() + BarsHeight);
}

int TForm::ClientWidth() const {
    return Client->width();
}
int TForm::ClientHeight() const {
    return Client->height();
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
    FitToClient();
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

void TForm::PlaceBeside(const TForm& Other, const TControl& Kept) {
    const QWidget& Beside = *Other.Handle();
    const QScreen* Screen = Beside.screen();
    if (Window->isVisible() || Screen == nullptr)
        return;
    FitToClient();
    // The window manager frames this window as it frames the other.
    const QRect Frame = Beside.frameGeometry();
    // size() leaves out the frame, so the other window's frame is added: 810 by 640 around 800 by
    // 600 adds 10 by 40.
    const QSize Size = Window->size() + Frame.size() - Beside.size();
    const QWidget& KeptWidget = *Kept.Handle();
    const QRect KeptRect(KeptWidget.mapToGlobal(QPoint(0, 0)), KeptWidget.size());
    const TRect Placed = PlacedBeside(ToRect(Screen->availableGeometry()), ToRect(Frame),
                                      Size.width(), Size.height(), ToRect(KeptRect));
    // move() positions the frame's corner. A later Show keeps this place only if Position is not
    // poScreenCenter.
    Window->move(Placed.Left, Placed.Top);
}

void TForm::SetOwnerForm(TForm& Owner) {
    // The flags are passed again because setParent without them would turn the window into a child
    // drawn inside Owner's. Owner's window becomes the Qt parent and deletes its children, so this
    // form must be destroyed before Owner.
    Window->setParent(Owner.Handle(), Window->windowFlags() | Qt::Dialog);
    Window->OwnerWindow = Owner.Handle();
}

void TForm::ShowModal() {
    Window->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop Loop;
    Window->ModalLoop = &Loop;
    // A handler run while showing may already have closed the window; its hideEvent then found no
    // loop to quit, so entering one now would not return.
    if (Window->isVisible())
        Loop.exec();
    Window->ModalLoop = nullptr;
    Window->setWindowModality(Qt::NonModal);
}

void TForm::Close() {
    Window->close();
}

bool TForm::Visible() const {
    return Window->isVisible();
}

bool TForm::Active() const {
    return Window->isActiveWindow();
}

void TForm::ApplyTabOrder() {
    std::vector<TControl*> Stops;
    for (const auto& Component : Components)
        if (auto* Control = dynamic_cast<TControl*>(Component.get());
            Control && Control->TabOrder() >= 0)
            Stops.push_back(Control);
    // Controls with equal orders keep the order they were created in; orders 2, 0, 1 become 0, 1,
    // 2 and are then linked pairwise.
    std::stable_sort(Stops.begin(), Stops.end(),
                     [](TControl* A, TControl* B) { return A->TabOrder() < B->TabOrder(); });
    for (std::size_t Index = 1; Index < Stops.size(); ++Index)
        QWidget::setTabOrder(Stops[Index - 1]->Handle(), Stops[Index]->Handle());
    // Disabled controls stay in the chain but are passed over for the first focus. Focus set while
    // the window is hidden takes effect once it is activated.
    const auto First = std::find_if(Stops.begin(), Stops.end(),
                                    [](TControl* Control) { return Control->Enabled(); });
    if (First != Stops.end())
        (*First)->Handle()->setFocus();
}
