#include "platform/StatusBar.h"

#include "platform/Form.h"
#include "platform/QtText.h"
#include "platform/StatusPanel.h"

#include <QStatusBar>

TStatusBar::TStatusBar(TForm& Owner, const std::vector<TPanel>& Panels) : Bar(new QStatusBar) {
    Bar->setSizeGripEnabled(false);
    Bar->setAccessibleName("Status");
    for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
        const bool Last = Index + 1 == Panels.size();
        // The last panel takes the room the others leave, whatever its text.
        auto* Panel = new TStatusPanel(AnsiToQString(Panels[Index].Name),
                                       Last ? QString() : QString::fromUtf8(Panels[Index].Longest));
        Bar->addWidget(Panel, Last ? 1 : 0);
        // Empty, as every panel starts, it takes no room.
        Panel->hide();
        PanelWidgets.push_back(Panel);
    }
    Owner.AddFooter(Bar);
}

void TStatusBar::SetText(int Panel, const std::string& Text) {
    const QString Shown = QString::fromUtf8(Text);
    if (PanelWidgets[Panel]->Text() == Shown)
        return;
    PanelWidgets[Panel]->SetText(Shown);
    // An empty panel takes no room from the others.
    PanelWidgets[Panel]->setVisible(!Shown.isEmpty());
}

std::string TStatusBar::Text(int Panel) const {
    return PanelWidgets[Panel]->Text().toStdString();
}
