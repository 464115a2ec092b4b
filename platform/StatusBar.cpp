#include "platform/StatusBar.h"

#include "platform/Form.h"
#include "platform/QtText.h"

#include <QLabel>
#include <QStatusBar>

TStatusBar::TStatusBar(TForm& Owner, const std::vector<TPanel>& Panels) : Bar(new QStatusBar) {
    Bar->setSizeGripEnabled(false);
    Bar->setAccessibleName("Status");
    for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
        auto* Label = new QLabel;
        Label->setTextFormat(Qt::PlainText);
        Label->setAccessibleName(AnsiToQString(Panels[Index].Name));
        const bool Last = Index + 1 == Panels.size();
        // A label of a fixed size takes a new text without laying the bar out again.
        if (!Last && !Panels[Index].Longest.empty()) {
            Label->setText(QString::fromUtf8(Panels[Index].Longest));
            Label->setFixedSize(Label->sizeHint());
            Label->clear();
        }
        Bar->addWidget(Label, Last ? 1 : 0);
        Labels.push_back(Label);
    }
    Owner.AddFooter(Bar);
}

void TStatusBar::SetText(int Panel, const std::string& Text) {
    const QString Shown = QString::fromUtf8(Text);
    if (Labels[Panel]->text() != Shown)
        Labels[Panel]->setText(Shown);
}

std::string TStatusBar::Text(int Panel) const {
    return Labels[Panel]->text().toStdString();
}
