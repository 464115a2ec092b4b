#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <optional>

// A label of plain text that lays each text out once: it remembers the size and the glyphs of the
// texts it showed last, so a text shown again is drawn without shaping it anew. A status panel's
// texts come back often: a cell's level changed back and forth, a cell pointed at again.
class TPanelLabel : public QLabel {
public:
    explicit TPanelLabel(QWidget* Parent);

    // The size the label asks for its text.
    QSize TextSize() { return Shape().Size; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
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
