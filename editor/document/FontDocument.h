#pragma once

// One font as the editor holds it, and what every window that shows it shares: the font record,
// its history, its file, the slots selected and the views' notifier. A window is given the
// document it shows and keeps no copy of the font or of the selection; a second font is a second
// document.

#include "edit/EditHistory.h"
#include "editor/document/FontViews.h"
#include "font/FileIdentity.h"
#include "font/FontRecord.h"

#include <cstdint>
#include <optional>
#include <string>

class TFontDocument {
public:
    TFontDocument();
    TFontDocument(const TFontDocument&) = delete;
    TFontDocument& operator=(const TFontDocument&) = delete;

    Ttipofont1 Font;
    // Every change made to Font, to take back and make again. What it can undo or redo, and
    // whether the font is saved, reach the views through Views.
    TEditHistory History;
    // The file Font was last loaded from or saved to as FF_1; empty for a font with no file.
    std::string FileName;
    // That file as it was when the font was loaded from it or last saved to it; none without a
    // file.
    std::optional<TFileIdentity> FileIdentity;
    // The slot the glyph views show; -1 when none is selected.
    std::int32_t SelectedSlot = -1;
    // The empty columns after each glyph when the font sets a line of text: in the text preview
    // and in every export, so that the preview shows what the device will. 0 by default: each
    // glyph advances by its width.
    int LetterSpacing = 0;
    // Every window that shows the document hears here what changed.
    TFontViews Views;

    // Back to the document of no font, as at start; the views stay.
    void Reset();
    // Notes FileName's identity as it is now: the font stands as that file holds it.
    void RememberFile();
    // The selected glyph, or nullptr when no slot is selected or the slot is empty.
    TLetter* SelectedLetter();
    const TLetter* SelectedLetter() const;
    // Makes Spacing the font's letter spacing and, when that changes it, tells every view.
    void SetLetterSpacing(int Spacing);
};
