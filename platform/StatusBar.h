#pragma once

#include "platform/Control.h"

#include <string>
#include <vector>

class QStatusBar;
class TStatusPanel;

// A bar of text panels below a form's client area; the form grows by its height, never by its
// width. A panel given its longest text keeps the width that text needs when there is room, so
// that a new text repaints only that panel; the others size themselves to their text, and the last
// takes the room that is left. An empty panel takes no room. Where the room runs out, panels are
// cut short with an ellipsis, and a tooltip shows the whole text when the pointer rests on it or
// it is clicked.
class TStatusBar : public TComponent {
public:
    struct TPanel {
        // What assistive technology reads for the panel.
        std::string Name;
        // The longest text it shows, in UTF-8, which sets its width; empty for none.
        std::string Longest;
    };

    TStatusBar(TForm& Owner, const std::vector<TPanel>& Panels);

    // Text is UTF-8, for the characters of both code pages alike.
    void SetText(int Panel, const std::string& Text);
    std::string Text(int Panel) const;

private:
    QStatusBar* Bar;
    std::vector<TStatusPanel*> PanelWidgets;
};
