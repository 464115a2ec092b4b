#pragma once

#include "platform/Control.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

// Where the shortcuts of a menu bar's items work: in every window of the program, or only in the
// bar's own window.
enum class TShortCutScope { Application, Window };

// One command of a menu, or a menu of further items. Its shortcuts work in every window of the
// program (or only in its own, as its bar says), whichever control has the keyboard focus: the
// menu's window's edit boxes leave these keys to it, but for select all, which a text box with the
// focus keeps; another window's edit boxes keep their own text keys.
class TMenuItem : public TObject {
public:
    ~TMenuItem() override;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    // Adds a command to this menu. "&" marks the next character as the access key; a caption of
    // "-" adds a separator line instead. ShortCuts are written as "Ctrl+Shift+S"; the first is
    // the one the menu shows.
    TMenuItem* Add(const std::string& Caption, TNotifyEvent OnClick = {},
                   const std::vector<std::string>& ShortCuts = {});
    // Adds a menu of further items to this menu.
    TMenuItem* AddMenu(const std::string& Caption);

    std::string Caption() const;
    // The caption it was added with, without its access key mark: what Find finds it by.
    const std::string& Name() const { return AddedCaption; }
    // A new caption; the item is still found by the one it was added with.
    void SetCaption(const std::string& Caption);
    const std::vector<std::string>& ShortCuts() const { return Keys; }
    void SetEnabled(bool Enabled);
    bool Enabled() const;
    // A checked item shows a mark; items of one radio group show which one of them is chosen.
    void SetChecked(bool Checked);
    bool Checked() const;
    void SetRadioGroup(int Group);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return Children; }
    // The item of this menu added with that caption, without its access key mark ("Set
    // width..."), or nullptr.
    TMenuItem* Find(const std::string& Caption) const;

    // Runs the command as choosing it would; nothing happens when the item is disabled.
    void Click();

    TNotifyEvent OnClick;

    QAction* Handle() const { return Action; }

private:
    friend class TMainMenu;
    TMenuItem(QWidget* Window, QAction* Action, QMenu* Menu, TShortCutScope Scope);
    TMenuItem* Append(std::unique_ptr<TMenuItem> Item);

    QWidget* Window;
    QAction* Action;
    QMenu* Menu; // for a menu of items, else nullptr
    TShortCutScope Scope;
    std::string AddedCaption;
    std::vector<std::string> Keys;
    std::vector<std::unique_ptr<TMenuItem>> Children;
};

// The window's menu bar, above its client area.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm& Owner, TShortCutScope Scope = TShortCutScope::Application);
    ~TMainMenu() override;

    // Adds a menu to the bar.
    TMenuItem* AddMenu(const std::string& Caption);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return Menus; }
    // The menu of that caption, without its access key mark ("Glyph"), or nullptr.
    TMenuItem* Find(const std::string& Caption) const;

private:
    QWidget* Window;
    TShortCutScope Scope;
    QMenuBar* Bar;
    std::vector<std::unique_ptr<TMenuItem>> Menus;
};

// A bar of buttons under the menu bar; each button runs a menu item, shows its caption and is
// enabled and checked as the item is.
class TToolBar : public TComponent {
public:
    explicit TToolBar(TForm& Owner);

    void Add(TMenuItem* Item);
    void AddSeparator();

private:
    QToolBar* Bar;
};
