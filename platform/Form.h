#pragma once

#include "platform/Control.h"
#include "platform/Events.h"
#include "platform/Graphics.h"

#include <memory>
#include <string>
#include <vector>

class QVBoxLayout;
class QWidget;
class TFormWindow;

enum class TPosition { poDesigned, poScreenCenter };

// A top-level window, sizeable with the system menu and the minimise and maximise buttons. It owns
// its components. Controls sit in the client area at fixed positions, which they keep when the
// window is resized; bars (a menu bar, a tool bar) sit above the client area and footers (a status
// bar) below it, and the window grows by their height.
class TButton;

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;

    void SetCaption(const std::string& Caption);
    std::string Caption() const;
    void SetClientSize(int Width, int Height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetColor(TColor Color);
    void SetFont(const TFont& Font);
    TPosition Position = TPosition::poDesigned;

    TNotifyEvent OnCreate;
    // Runs when the client area changes size.
    TNotifyEvent OnResize;
    // Asked before the window closes, by the user or by Close; CanClose starts true, and the
    // window stays open when the handler leaves it false or raises.
    TCloseQueryEvent OnCloseQuery;
    // Files were dropped onto the window; it takes them only while this is set.
    TDropFilesEvent OnDropFiles;
    // The window became the active one: the user came back to it.
    TNotifyEvent OnActivate;

    // Enter presses DefaultButton and Escape CancelButton, as a dialog's keys do, wherever the
    // control with the focus leaves the key to the window; a disabled button is not pressed.
    TButton* DefaultButton = nullptr;
    TButton* CancelButton = nullptr;
    // Runs OnCreate; the application object calls it once the form is built.
    void DoCreate();
    // Shows the window, places it, and gives the keyboard focus to the first control in tab order.
    void Show();
    // Places the window beside Other's, on the screen Other is on: right of it where the screen
    // has room, else left of it, else where it covers as little of Kept, a control of Other, as
    // it can. A window shown already stays where it is.
    void PlaceBeside(const TForm& Other, const TControl& Kept);
    // Makes the window a dialog of Owner: it stays above Owner, and Owner is made the active
    // window again when it closes.
    void SetOwnerForm(TForm& Owner);
    // Shows the window over the others, which take no input until it closes, and returns then.
    void ShowModal();
    // Closes the window as its close button does, after asking OnCloseQuery.
    void Close();
    bool Visible() const;
    // Whether the window is the active one, which the keyboard's keys go to.
    bool Active() const;

    // The top-level window, and the area below the bars in which controls are placed.
    QWidget* Handle() const;
    QWidget* ClientHandle() const;
    // Puts a bar above the client area, below those already there, or, for a footer, below the
    // client area. The layer's bars call it.
    void AddBar(QWidget* Bar);
    void AddFooter(QWidget* Footer);

protected:
    // Creates a component owned by this form.
    template <class T> T* Make() {
        auto Component = std::make_unique<T>(*this);
        T* Created = Component.get();
        Components.push_back(std::move(Component));
        return Created;
    }

private:
    void ApplyTabOrder();
    // Sizes the window so that the client area has the size asked for below the bars.
    void FitToClient();

    std::unique_ptr<TFormWindow> Window;
    QWidget* Client;
    QVBoxLayout* Layout;
    std::vector<QWidget*> Bars;
    // Destroyed before Window, so each control's widget goes before its parent.
    std::vector<std::unique_ptr<TComponent>> Components;
};
