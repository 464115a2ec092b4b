#pragma once

#include "platform/Control.h"
#include "platform/Events.h"
#include "platform/Graphics.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

enum class TPosition { poDesigned, poScreenCenter };

// A top-level window, sizeable with the system menu and the minimise and maximise buttons. It owns
// its components; they keep their positions when the window is resized.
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

    // Runs OnCreate; the application object calls it once the form is built.
    void DoCreate();
    // Shows the window, places it, and gives the keyboard focus to the first control in tab order.
    void Show();

    QWidget* Handle() const { return Window.get(); }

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

    std::unique_ptr<QWidget> Window;
    // Destroyed before Window, so each control's widget goes before its parent.
    std::vector<std::unique_ptr<TComponent>> Components;
};
