#pragma once

#include <QWidget>

class TPanelLabel;

// A panel of a status bar: a label inside a frame of its own, which is what the bar lays out. A
// label in the bar itself would ask the bar to lay out again at every new text, and the bar then
// repaints every panel; the frame asks only when the text needs another size, so a new text
// mostly repaints its label alone. The frame is as wide as the panel's longest text when there is
// room, narrower when there is not (cutting the label short), and follows a text wider than that.
class TStatusPanel : public QWidget {
public:
    // Longest is the widest text the panel shows, empty for a panel that follows its text.
    TStatusPanel(const QString& Name, const QString& Longest);

    void SetText(const QString& Text);
    QString Text() const;

    QSize sizeHint() const override { return Hint; }
    QSize minimumSizeHint() const override { return {0, Hint.height()}; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitLabel();

    TPanelLabel* Label;
    int HeldWidth = 0;
    QSize Hint;
};
