// The floor of start-up: a plain Qt window with the editor's widgets at their places and nothing
// behind them.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

void Place(QWidget* Widget, int Left, int Top, int Width, int Height) {
    Widget->setGeometry(Left, Top, Width, Height);
}

void AddLabel(QWidget* Window, int Left, int Top, const char* Text) {
    auto* Label = new QLabel(Text, Window);
    Label->move(Left, Top);
    Label->adjustSize();
}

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

int main(int ArgumentCount, char** Arguments) {
    QApplication Application(ArgumentCount, Arguments);
    QWidget Window;
    Window.setWindowTitle("Bare window");
    Window.resize(771, 490);
    Place(new QWidget(&Window), 24, 152, 257, 329);
    Place(new QWidget(&Window), 320, 8, 321, 474);
    Place(new QLineEdit(&Window), 664, 159, 25, 26);
    Place(new QPushButton("Open FF_1...", &Window), 16, 64, 97, 49);
    Place(new QPushButton("Save FF_1", &Window), 144, 64, 97, 49);
    AddSpinBox(&Window, 5);
    AddSpinBox(&Window, 40);
    const struct {
        int Left, Top;
        const char* Text;
    } Labels[] = {{664, 127, "X,Y"},        {736, 212, "00"},  {664, 191, "Wincode"},
                  {664, 215, "ASCII code"}, {728, 188, "00"},  {664, 240, "ASCII symbol"},
                  {749, 240, "x"},          {656, 7, "Width"}, {656, 42, "Height"},
                  {223, 127, "00"}};
    for (const auto& Label : Labels)
        AddLabel(&Window, Label.Left, Label.Top, Label.Text);
    Window.show();
    return QApplication::exec();
}
