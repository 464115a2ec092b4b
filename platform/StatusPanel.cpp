/*
 * Holds a label in a frame whose size hint never gets narrower than the room kept for the longest
 * text. SetText measures the label and involves the layout only when the hint changes.
 */
#include "platform/StatusPanel.h"

#include "platform/PanelLabel.h"

#include <algorithm>

TStatusPanel::TStatusPanel(const QString& Name, const QString& Longest)
    : Label(new TPanelLabel(this)) {
    Label->setAccessibleName(Name);
    setSizePolicy(Label->sizePolicy());
    if (!Longest.isEmpty()) {
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        Label->setText(Longest);
        // The label measures the text it holds, so the longest is put in briefly.
        HeldWidth = Label->TextSize().width();
        Label->clear();
    }
    Hint = {HeldWidth, Label->TextSize().height()};
    FitLabel();
}

QString TStatusPanel::Text() const {
    return Label->text();
}

void TStatusPanel::SetText(const QString& Text) {
    Label->setText(Text);
    const QSize Needed = Label->TextSize();
    const QSize NewHint(std::max(HeldWidth, Needed.width()), Needed.height());
    // With 80 pixels held, texts 50 and 70 wide give the same hint.
    if (NewHint == Hint)
        return;
    Hint = NewHint;
    FitLabel();
    updateGeometry();
}

void TStatusPanel::resizeEvent(QResizeEvent*) {
    FitLabel();
}

// The label fills the frame, and is never narrower than its text.
void TStatusPanel::FitLabel() {
    Label->setGeometry(0, 0, std::max(Hint.width(), width()), height());
}
