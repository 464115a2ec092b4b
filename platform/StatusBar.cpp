#include "platform/StatusBar.h"

#include "platform/Form.h"
#include "platform/QtText.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

namespace {

// A panel: as wide as its longest text when there is room, narrower when there is not, so that
// the bar never makes its window wider than the window was made.
class TPanelLabel : public QLabel {
public:
    // A text wider than the longest given, in another typeface's glyphs, still shows whole.
    QSize sizeHint() const override {
        return {std::max(Width, QLabel::sizeHint().width()), Height()};
    }
    QSize minimumSizeHint() const override { return {0, Height()}; }

    // The width of the longest text, kept whatever the text shown; 0 to follow the text.
    int Width = 0;

private:
    int Height() const { return QLabel::sizeHint().height(); }
};

} // namespace

TStatusBar::TStatusBar(TForm& Owner, const std::vector<TPanel>& Panels) : Bar(new QStatusBar) {
    Bar->setSizeGripEnabled(false);
    Bar->setAccessibleName("Status");
    for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
        auto* Label = new TPanelLabel;
        Label->setTextFormat(Qt::PlainText);
        Label->setAccessibleName(AnsiToQString(Panels[Index].Name));
        const bool Last = Index + 1 == Panels.size();
        // A label whose size does not follow its text takes a new text without moving the
        // others.
        if (!Last && !Panels[Index].Longest.empty()) {
            Label->setText(QString::fromUtf8(Panels[Index].Longest));
            Label->Width = Label->QLabel::sizeHint().width();
            Label->clear();
            Label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        }
        Bar->addWidget(Label, Last ? 1 : 0);
        // Empty, as every panel starts, it takes no room.
        Label->hide();
        Labels.push_back(Label);
    }
    Owner.AddFooter(Bar);
}

void TStatusBar::SetText(int Panel, const std::string& Text) {
    const QString Shown = QString::fromUtf8(Text);
    if (Labels[Panel]->text() == Shown)
        return;
    Labels[Panel]->setText(Shown);
    // An empty panel takes no room from the others.
    Labels[Panel]->setVisible(!Shown.isEmpty());
}

std::string TStatusBar::Text(int Panel) const {
    return Labels[Panel]->text().toStdString();
}
