#include "platform/StatusBar.h"

#include "platform/Form.h"
#include "platform/QtText.h"

#include <QLabel>
#include <QStatusBar>

TStatusBar::TStatusBar(TForm& Owner, const std::vector<std::string>& Panels) : Bar(new QStatusBar) {
    Bar->setSizeGripEnabled(false);
    Bar->setAccessibleName("Status");
    for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
        auto* Label = new QLabel;
        Label->setTextFormat(Qt::PlainText);
        Label->setAccessibleName(AnsiToQString(Panels[Index]));
        Bar->addWidget(Label, Index + 1 == Panels.size() ? 1 : 0);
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
