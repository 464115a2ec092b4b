#pragma once

// View > Design check: the findings of the design check of a document's font for the target the
// Export dialog chose last (or none), a line each, which follow every edit. A click on a finding
// selects its slot (every slot of a rule over several glyphs) and tells OnChoose, which puts the
// glyph window's cursor on its first cell; where the fix is mechanical (tabular digits, deleting a
// stray pixel) a button at the end of the line makes it, one step of the history. The keys: Up and
// Down choose the finding above and below, Space presses its button.

#include "editor/views/DesignWatch.h"
#include "editor/views/ViewForm.h"

#include <functional>
#include <vector>

class TDesignCheckForm : public TViewForm {
public:
    // Document and Watch, its design check, must outlive the window.
    TDesignCheckForm(TFontDocument& Document, TDesignWatch& Watch);
    ~TDesignCheckForm() override;

    TScrollingPaintBox* List;
    // A finding was chosen and its slots selected.
    std::function<void(const TDesignFinding& Finding)> OnChoose;

    // The findings shown, the one chosen (-1 for none), and the list's row of a finding and the
    // rectangle of its button, in the list's pixels.
    const std::vector<TDesignFinding>& Shown() const { return Findings; }
    int Chosen() const { return Current; }
    TRect RowRect(int Index) const;
    TRect FixRect(int Index) const;

    void ListPaint(TObject* Sender);
    void ListMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ListKeyDown(TObject* Sender, int Key, TShiftState Shift);

    // Chooses the finding, or makes its fix.
    void Choose(int Index);
    void Fix(int Index);

private:
    void Follow(const TFontChange& Change) override;
    // Shows the findings of the check as they now stand, repainted only when they changed.
    void ShowFindings();
    std::string Heading() const;

    TDesignWatch& Watch;
    TDesignWatch::THandle WatchView;
    // The findings shown, as the check's version of them.
    std::vector<TDesignFinding> Findings;
    int ShownVersion = -1;
    int Current = -1;
};

// The caption of a fix's button.
std::string FixCaption(TDesignFix Fix);
