#pragma once

// One font as the editor holds it, and what every window that shows it shares: the font record,
// its history, its file, the slots selected and the views' notifier. A window is given the
// document it shows and keeps no copy of the font or of the selection; a second font is a second
// document.

#include "edit/EditHistory.h"
#include "editor/document/FontViews.h"
#include "editor/document/GlyphPen.h"
#include "font/FileIdentity.h"
#include "font/FontRecord.h"

#include <cstdint>
#include <functional>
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
    // The pen the Draw menu chose, with which every view of the document draws.
    TPenKind PenKind = TPenKind::Toggle;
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

    // The one way a command changes the font: any stroke ends, Make makes its change through the
    // history, the step closes (undoing it selects Slot again), and every view shows the result,
    // Slot selected (-1: the selection stays).
    void Change(int Slot, const std::function<void(TEditHistory& History)>& Make);
    // The one way the whole font is replaced (a file opened, New, Import, Revert, a recovery): any
    // stroke ends, FileName becomes the font's file and a new history starts, Modified when the
    // font differs from that file (or has no file); every view shows it, Slot selected (-1: the
    // selection stays).
    void ReplaceFont(Ttipofont1 NewFont, const std::string& NewFileName, bool Modified, int Slot);
    // Shows a font that changed: Slot selected (-1: the selection stays), and every view told.
    void ShowFont(int Slot);
    // Take the last step back or make the next one again, any stroke ended first, and show the
    // font with the step's slot selected.
    void Undo();
    void Redo();

    // Ends the stroke that a pen of the document has under way, so that what comes next is a step
    // of its own.
    void EndStroke();

private:
    friend class TGlyphPen;
    // The pen whose stroke holds the history's open step, or nullptr.
    TGlyphPen* StrokePen = nullptr;
};
