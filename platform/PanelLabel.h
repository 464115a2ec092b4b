#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <optional>

// A label of plain text that lays each text out once: it remembers the size and the glyphs of the
// texts it showed last, so a text shown again is drawn without shaping it anew. A status panel's
// texts come back often: a cell's level changed back and forth, a cell pointed at again.
//
// A text wider than the frame the label stands in is cut short with an ellipsis, and shown whole
// in a tooltip when the pointer rests on it or it is clicked.
class TPanelLabel : public QLabel {
public:
    explicit TPanelLabel(QWidget* Parent);

    // The size the label asks for its text.
    QSize TextSize() { return Shape().Size; }
    // Whether the frame cuts the text short.
    bool Cut();

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    // The width of the label that its frame shows.
    int ShownWidth() const;
    // The whole text in a tooltip at Global, which stays while the pointer is over the label.
    void ShowWhole(const QPoint& Global);

    struct TShape {
        QSize Size;
        // Laid out when the text is first drawn: a panel's longest text is only measured.
        std::optional<QStaticText> Glyphs;
    };
    // The shape of the text shown now, measured the first time it is asked for.
    TShape& Shape();
    const QStaticText& Glyphs();

    QHash<QString, TShape> Shapes;
};
