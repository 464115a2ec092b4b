/*
 * Wraps the toolkit's menus and actions in a tree of items. Adding a command creates a QAction and
 * an item pointing at it; caption, enabled state and check mark live in that action and are read
 * back from it. A menu choice, a shortcut, a tool bar button and Click() all end in the action's
 * triggered signal, which fires the item's OnClick. Window and shortcut scope pass from the bar
 * down to the items below it.
 */
#include "platform/Menus.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/QtText.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

QString MenuText(const std::string& Caption) {
    return AnsiToQString(Caption);
}

} // namespace

TMenuItem::TMenuItem(QWidget* Window, QAction* Action, QMenu* Menu, TShortCutScope Scope)
    : Window(Window), Action(Action), Menu(Menu), Scope(Scope) {
    // A menu of items has no command to run, so it is not connected. OnClick is read when the
    // action fires, so it may be set or replaced after the item is added.
    if (Menu == nullptr)
        QObject::connect(Action, &QAction::triggered,
                         [this] { Fire(OnClick, static_cast<TObject*>(this)); });
}

TMenuItem::~TMenuItem() = default;

TMenuItem* TMenuItem::Append(std::unique_ptr<TMenuItem> Item) {
    Item->AddedCaption = StripAccelerators(Item->Caption());
    Children.push_back(std::move(Item));
    return Children.back().get();
}

TMenuItem* TMenuItem::Add(const std::string& Caption, TNotifyEvent OnClick,
                          const std::vector<std::string>& ShortCuts) {
    QAction* Created = Caption == "-" ? Menu->addSeparator() : Menu->addAction(MenuText(Caption));
    auto Item = std::unique_ptr<TMenuItem>(new TMenuItem(Window, Created, nullptr, Scope));
    Item->OnClick = std::move(OnClick);
    Item->Keys = ShortCuts;
    QList<QKeySequence> Sequences;
    for (const std::string& Key : ShortCuts)
        Sequences.append(QKeySequence(QString::fromStdString(Key), QKeySequence::PortableText));
    Created->setShortcuts(Sequences);
    // The program's other windows take the shortcuts too, unless the bar keeps them to its own;
    // a modal dialog blocks them.
    Created->setShortcutContext(Scope == TShortCutScope::Application ? Qt::ApplicationShortcut
                                                                     : Qt::WindowShortcut);
    // The window holds every action too, so its shortcuts work while the menu is closed.
    Window->addAction(Created);
    return Append(std::move(Item));
}

TMenuItem* TMenuItem::AddMenu(const std::string& Caption) {
    QMenu* Sub = Menu->addMenu(MenuText(Caption));
    return Append(std::unique_ptr<TMenuItem>(new TMenuItem(Window, Sub->menuAction(), Sub, Scope)));
}

std::string TMenuItem::Caption() const {
    return QStringToAnsi(Action->text());
}

void TMenuItem::SetCaption(const std::string& Caption) {
    Action->setText(MenuText(Caption));
}

void TMenuItem::SetEnabled(bool Enabled) {
    Action->setEnabled(Enabled);
}
bool TMenuItem::Enabled() const {
    return Action->isEnabled();
}

void TMenuItem::SetChecked(bool Checked) {
    // Only a checkable action can show a mark, so this comes before the check itself.
    Action->setCheckable(true);
    Action->setChecked(Checked);
}
bool TMenuItem::Checked() const {
    return Action->isChecked();
}

void TMenuItem::SetRadioGroup(int Group) {
    Action->setCheckable(true);
    const QString Name = QStringLiteral("radio-%1").arg(Group);
    // The group belongs to the action's parent, for a command the menu it was added to, so one
    // number used in two menus makes two separate groups. Group 2 is found as "radio-2", or
    // created by the first item that asks for it.
    auto* Parent = Action->parent();
    auto* Found = Parent->findChild<QActionGroup*>(Name, Qt::FindDirectChildrenOnly);
    if (Found == nullptr) {
        Found = new QActionGroup(Parent);
        Found->setObjectName(Name);
    }
    Found->addAction(Action);
}

TMenuItem* TMenuItem::Find(const std::string& Caption) const {
    // Searches this menu's own items, not its submenus; of equal names the first added wins.
    for (const auto& Item : Children)
        if (Item->AddedCaption == Caption)
            return Item.get();
    return nullptr;
}

void TMenuItem::Click() {
    // A checkable action flips its mark before OnClick runs, but the checked item of a radio group
    // stays checked.
    Action->trigger();
}

TMainMenu::TMainMenu(TForm& Owner, TShortCutScope Scope)
    : Window(Owner.Handle()), Scope(Scope), Bar(new QMenuBar) {
    Bar->setNativeMenuBar(false);
    Owner.AddBar(Bar);
}

TMainMenu::~TMainMenu() {
    // Frees the item tree while the actions it points to still exist; the bar then takes its menus
    // and their actions with it.
    Menus.clear();
    delete Bar;
}

TMenuItem* TMainMenu::AddMenu(const std::string& Caption) {
    QMenu* Menu = Bar->addMenu(MenuText(Caption));
    Menus.push_back(
        std::unique_ptr<TMenuItem>(new TMenuItem(Window, Menu->menuAction(), Menu, Scope)));
    Menus.back()->AddedCaption = StripAccelerators(Caption);
    return Menus.back().get();
}

TMenuItem* TMainMenu::Find(const std::string& Caption) const {
    for (const auto& Menu : Menus)
        if (Menu->AddedCaption == Caption)
            return Menu.get();
    return nullptr;
}

TToolBar::TToolBar(TForm& Owner) : Bar(new QToolBar) {
    Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Bar->setFocusPolicy(Qt::NoFocus);
    Owner.AddBar(Bar);
}

void TToolBar::Add(TMenuItem* Item) {
    Bar->addAction(Item->Handle());
}

void TToolBar::AddSeparator() {
    Bar->addSeparator();
}
