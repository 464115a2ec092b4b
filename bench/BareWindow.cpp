// The floor of start-up: a plain Qt window with the editor's widgets at their places, in the
// fonts the design gives them, under a menu bar and two tool bars with as many items as the
// editor's, over a status bar with as many panels, and nothing behind them.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

void Place(QWidget* Widget, int Left, int Top, int Width, int Height) {
    Widget->setGeometry(Left, Top, Width, Height);
}

// A font of the design as the editor asks the toolkit for it: a family, a height in pixels, bold
// or not, and a fixed-pitch face standing in for a terminal one.
QFont DesignFont(const QFont& Base, const char* Family, int Pixels, bool Bold,
                 QFont::StyleHint Hint = QFont::AnyStyle) {
    QFont Font(Base);
    Font.setFamilies({Family});
    Font.setStyleHint(Hint);
    Font.setPixelSize(Pixels);
    Font.setBold(Bold);
    return Font;
}

void AddLabel(QWidget* Window, int Left, int Top, const char* Text, const QFont& Font) {
    auto* Label = new QLabel(Window);
    Label->setFont(Font);
    Label->setText(Text);
    Label->move(Left, Top);
    Label->adjustSize();
}

// The field is 33 wide from 696, so the arrows start at 729. The two buttons, 10 and 11 high, fill
// the 21 of the field's height between them.
void AddSpinBox(QWidget* Window, int Top) {
    Place(new QLineEdit("0", Window), 696, Top, 33, 21);
    auto* Arrows = new QWidget(Window);
    Place(Arrows, 729, Top, 12, 21);
    auto* Up = new QToolButton(Arrows);
    Up->setArrowType(Qt::UpArrow);
    Place(Up, 0, 0, 12, 10);
    auto* Down = new QToolButton(Arrows);
    Down->setArrowType(Qt::DownArrow);
    Place(Down, 0, 10, 12, 11);
}

} // namespace

// The editor's menus and how many items each has, and the tool bars' buttons.
void AddBars(QWidget& Window, QWidget* Client) {
    auto* Layout = new QVBoxLayout(&Window);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    auto* Menus = new QMenuBar;
    const struct {
        const char* Title;
        int Items;
    } MenuSizes[] = {{"File", 11}, {"Edit", 6}, {"Draw", 16}, {"Glyph", 23},
                     {"Font", 2},  {"View", 5}, {"Help", 2}};
    for (const auto& Size : MenuSizes) {
        QMenu* Menu = Menus->addMenu(Size.Title);
        for (int Item = 0; Item < Size.Items; ++Item)
            Window.addAction(Menu->addAction(QString("Item %1").arg(Item)));
    }
    auto* Tools = new QToolBar;
    for (int Button = 0; Button < 11; ++Button)
        Tools->addAction(QString("Tool %1").arg(Button));
    auto* Drawing = new QToolBar;
    for (int Button = 0; Button < 10; ++Button)
        Drawing->addAction(QString("Drawing %1").arg(Button));
    auto* Status = new QStatusBar;
    for (int Panel = 0; Panel < 6; ++Panel)
        Status->addWidget(new QLabel(QString("Panel %1").arg(Panel)));
    Layout->setMenuBar(Menus);
    Layout->addWidget(Tools);
    Layout->addWidget(Drawing);
    Layout->addWidget(Client, 1);
    Layout->addWidget(Status);
}

int main(int ArgumentCount, char** Arguments) {
    QApplication Application(ArgumentCount, Arguments);
    QWidget Window;
    Window.setWindowTitle("Bare window");
    Window.setFont(DesignFont(Window.font(), "MS Sans Serif", 11, false));
    auto* ClientArea = new QWidget;
    AddBars(Window, ClientArea);
    Window.resize(771, 490 + 70 + 22);
    Place(new QWidget(ClientArea), 24, 152, 257, 329);
    Place(new QWidget(ClientArea), 320, 8, 321, 474);
    auto* Character = new QLineEdit(ClientArea);
    Character->setFont(DesignFont(Character->font(), "Verdana", 16, true));
    Place(Character, 664, 159, 25, 26);
    Place(new QPushButton("Open FF_1...", ClientArea), 16, 64, 97, 49);
    Place(new QPushButton("Save FF_1", ClientArea), 144, 64, 97, 49);
    AddSpinBox(ClientArea, 5);
    AddSpinBox(ClientArea, 40);
    const QFont Plain = DesignFont(Window.font(), "Arial", 13, false);
    const QFont Bold = DesignFont(Window.font(), "Arial", 16, true);
    const QFont Code = DesignFont(Window.font(), "Arial", 19, true);
    const QFont Terminal = DesignFont(Window.font(), "Terminal", 19, false, QFont::TypeWriter);
    const struct {
        int Left, Top;
        const char* Text;
        const QFont& Font;
    } Labels[] = {{664, 127, "X,Y", Bold},      {736, 212, "00", Code},
                  {664, 191, "Wincode", Plain}, {664, 215, "ASCII code", Plain},
                  {728, 188, "00", Code},       {664, 240, "ASCII symbol", Plain},
                  {749, 240, "x", Terminal},    {656, 7, "Width", Plain},
                  {656, 42, "Height", Plain},   {223, 127, "00", Bold}};
    for (const auto& Label : Labels)
        AddLabel(ClientArea, Label.Left, Label.Top, Label.Text, Label.Font);
    Window.show();
    return QApplication::exec();
}
