#pragma once

// One font as the editor holds it, and what every window that shows it shares: the font record,
// its history, its file, the slots selected and the views' notifier. A window is given the
// document it shows and keeps no copy of the font or of the selection; whoever changes either goes
// through the document, which tells every view what changed. A second font is a second document.
//
// The selection is the selected slot, which the glyph views show, and a range of slots around it
// that the Glyph menu's commands act on together: the font table selects one, Edit > Select all
// selects every slot. Any other way of selecting another slot selects it alone. Within the selected
// glyph a rectangle of cells may be selected too (CellSelection), which ends when another slot or a
// range is selected, another font comes, or a step is undone or made again.

#include "edit/EditHistory.h"
#include "editor/document/CellSelection.h"
#include "editor/document/FontViews.h"
#include "editor/document/GlyphPen.h"
#include "font/FileIdentity.h"
#include "font/FontRecord.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // The level and the tool the Draw menu chose, with which every view of the document draws.
    TPenKind PenKind = TPenKind::Toggle;
    TToolKind Tool = TToolKind::Freehand;
    // Which mirror images every drawing tool draws too, and whether freehand strokes leave out
    // their L-shaped corners.
    TMirror Mirror;
    bool PixelPerfect = false;
    // Every window that shows the document hears here what changed.
    TFontViews Views;
    // The cells selected in the selected glyph.
    TCellSelection CellSelection;

    // Back to the document of no font, as at start; the views stay.
    void Reset();
    // Notes FileName's identity as it is now: the font stands as that file holds it.
    void RememberFile();
    // Whether the font holds edits that nothing but the editor holds: it is Modified, and not as
    // it came whole from a file of another kind or a typeface, which would give it again.
    bool HasUnsavedEdits() const;
    // The user chose to drop the unsaved edits. They stay in the font until it is replaced (or
    // until the user goes on editing, when what replaces it is cancelled), but they are no one's
    // work to keep any more: every view hears of it at once.
    void EditsDiscarded();
    // The selected glyph, or nullptr when no slot is selected or the slot is empty.
    TLetter* SelectedLetter();
    const TLetter* SelectedLetter() const;

    // The slots selected, the selected slot among them; none while no slot is selected. A range
    // belongs to the selected slot it was made around: while another slot is selected (the
    // window's design sets SelectedSlot itself), that slot is selected alone.
    std::bitset<GlyphSlots> Range() const;
    int RangeCount() const { return static_cast<int>(Range().count()); }
    // The slots a command acts on, ascending: the range when it holds more than one slot, or else
    // the selected slot alone (-1 when none is).
    std::vector<int> SlotsSelected() const;

    // A pick: Slot becomes the selected slot. Another slot than the selected one is selected
    // alone; the selected one keeps the range around it, so that a command that changed the range
    // shows it again and the range stays for the next command.
    void Select(int Slot, const TForm* From = nullptr);
    // After SelectedSlot was set directly, as the window's design sets it: the range follows as a
    // pick's does, and every view hears of it, From's window excepted, which showed it already.
    void SelectionChanged(const TForm* From = nullptr);
    // Slot alone, the anchor of a range there.
    void SelectOnly(int Slot);
    // The slots from the anchor to Slot, Slot the selected one.
    void SelectFromAnchor(int Slot);
    // Adds Slot to the range and selects it, or takes it out when it is in already; one slot stays
    // selected, since the glyph views always show one.
    void ToggleInRange(int Slot);
    // Every slot; the selected slot stays (slot 0 when none was).
    void SelectAll();
    // Makes Spacing the font's letter spacing and, when that changes it, tells every view.
    void SetLetterSpacing(int Spacing);
    // Chooses the tool every view draws with, or the mirror images it draws, after any stroke
    // ends, and tells every view.
    void SetTool(TToolKind NewTool);
    void SetMirror(TMirror NewMirror);
    void SetPixelPerfect(bool Perfect);

    // The one way a command changes the font: any stroke ends, Make makes its change through the
    // history, the step closes (undoing it selects Slot again), and every view shows the result,
    // Slot selected (-1: the selection stays).
    void Change(int Slot, const std::function<void(TEditHistory& History)>& Make);
    // The one way the whole font is replaced (a file opened, New, Import, Revert, a recovery): any
    // stroke ends, FileName becomes the font's file and a new history starts, Modified when the
    // font differs from that file (or has no file); every view shows it, Slot selected (-1: the
    // selection stays).
    void ReplaceFont(Ttipofont1 NewFont, const std::string& NewFileName, bool Modified, int Slot);
    // Replaces the font with one read from a file of another kind, or drawn from a typeface
    // (NewFileName empty), as ReplaceFont does: it is unsaved, named NewFileName but never saved
    // there, so a file of that name is not its own.
    void AdoptFont(Ttipofont1 NewFont, const std::string& NewFileName, int Slot);
    // Shows a font that changed: Slot selected (-1: the selection stays), and every view told.
    void ShowFont(int Slot);
    // Take the last step back or make the next one again, any stroke ended first, and show the
    // font with the step's slot selected.
    void Undo();
    void Redo();

    // Ends the stroke that a pen of the document has under way, so that what comes next is a step
    // of its own.
    void EndStroke();

    // The selected cells made into others as one step, any stroke ended first: Make is given them
    // as a block and returns the block that takes their place (flipped, emptied, turned).
    void ChangeSelectedCells(const std::function<TLetter(const TLetter& Cells)>& Make);
    // The selected cells moved by DeltaX cells right and DeltaY down, as one step.
    void MoveSelectedCells(int DeltaX, int DeltaY);
    // Cells carried over the selected glyph from At, selected, as one step: pasted cells.
    void CarryCells(const TLetter& Block, TCell At);
    // Tells every view how many cells a change of the selected cells dropped past the glyph's
    // edges, when it dropped any.
    void NoteDropped(int Cells);

private:
    friend class TGlyphPen;
    // Makes the range the one Range reads, once another slot is selected without it.
    void FollowSelectedSlot();
    // Slot becomes the selected slot of the range as it now stands, and every view hears of it.
    void RangeSelects(int Slot);

    // The font came whole from a file of another kind or a typeface.
    bool Adopted = false;
    std::bitset<GlyphSlots> RangeSlots;
    int Anchor = 0;
    int RangeOf = -1;
    // The pen whose stroke holds the history's open step, or nullptr.
    TGlyphPen* StrokePen = nullptr;
};
