#pragma once

// The dialog of Glyph > Effects...: one effect over the glyphs selected (embolden, outline, shadow,
// soften into grey, one bit, tabular digits) with its options, the glyphs before and after at a
// zoom as the options change, and, before anything is applied, what the font gains (rows for
// every glyph) or why the effect is refused.

#include "edit/GlyphEffects.h"
#include "platform/Button.h"
#include "platform/Choices.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

#include <bitset>
#include <optional>
#include <string>
#include <vector>

class TEffectsForm : public TForm {
public:
    // Font is the font the effect is applied to, which must outlive the dialog, and Slots the
    // slots it acts on; the dialog belongs to Owner.
    TEffectsForm(TForm& Owner, const Ttipofont1& Font, const std::bitset<GlyphSlots>& Slots);

    TLabel* lblEffect;
    TComboBox* cbEffect;
    TLabel* lblWidths;
    TComboBox* cbWidths;
    TLabel* lblLevel;
    TComboBox* cbLevel;
    TLabel* lblNeighbours;
    TComboBox* cbNeighbours;
    TLabel* lblInside;
    TComboBox* cbInside;
    TLabel* lblShadowX;
    TComboBox* cbShadowX;
    TLabel* lblShadowY;
    TComboBox* cbShadowY;
    TLabel* lblInk;
    TComboBox* cbInk;
    TLabel* lblZoom;
    TComboBox* cbZoom;
    TLabel* lblBefore;
    TPaintBox* PaintBefore;
    TLabel* lblAfter;
    TPaintBox* PaintAfter;
    TLabel* lblAbout;
    TButton* btnApply;
    TButton* btnCancel;

    // Shows the dialog; true when the user chose Apply. Effect then says what to apply.
    bool Execute();
    TEffect Effect() const;
    int Zoom() const { return cbZoom->ItemIndex() + 1; }

    void PaintBeforePaint(TObject* Sender);
    void PaintAfterPaint(TObject* Sender);
    void OptionChange(TObject* Sender);
    void cbZoomChange(TObject* Sender);
    void btnApplyClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

private:
    void CreateComponents();
    void CreateOptions();
    TComboBox* Choice(TLabel*& Label, int Top, const std::string& Caption,
                      const std::vector<std::string>& Items);
    // Works out which glyphs the pictures show and the cells they take, for the options as they
    // stand; then what the effect makes of those that fit at the zoom.
    void LayOut();
    void MakeAfter();
    void ShowAbout();
    std::string TabularAbout(int Digits) const;
    // The zoom at which every glyph shown fits the pictures, at most 8.
    int ZoomThatFits() const;
    // How many glyphs fit the pictures at Zoom.
    int GlyphsThatFit(int Zoom) const;
    void DrawGlyphs(TPaintBox& Box, bool After);

    const Ttipofont1& Font;
    const std::bitset<GlyphSlots> Slots;
    bool Accepted = false;
    // The user chose the zoom, which then stays whatever the effect.
    bool ZoomChosen = false;

    // What the pictures show, worked out when an option changes: the slots shown, in order, and
    // what the effect makes of those that fit, with the cell each takes in font pixels.
    std::optional<std::string> Refusal;
    std::vector<int> Shown;
    std::vector<TLetter> After;
    // Where a glyph's cells land in what the effect makes of it, for each slot shown.
    std::vector<int> Lefts;
    int Top = 0;
    int CellWidth = 1;
    int CellHeight = 1;
};
