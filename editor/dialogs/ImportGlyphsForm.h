#pragma once

// The dialog of Font > Import glyphs...: another font's glyphs as the overview shows them, which of
// them to copy (all, those the edited font lacks, or those picked with a click), and where glyphs
// of another height are padded or cut, or that they go onto the same base line.

#include "edit/FontChanges.h"
#include "platform/Button.h"
#include "platform/Choices.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

class TImportGlyphsForm : public TForm {
public:
    // Other is the font to copy from, Font the edited one, which must outlive the dialog; the
    // dialog belongs to Owner.
    TImportGlyphsForm(TForm& Owner, Ttipofont1 Other, const Ttipofont1& Font);

    TPaintBox* PaintBox;
    TLabel* lblCopy;
    TComboBox* cbCopy;
    TLabel* lblHeight;
    TComboBox* cbHeight;
    TLabel* lblAbout;
    TButton* btnImport;
    TButton* btnCancel;

    // Shows the dialog; true when the user chose Import. Import then says what to copy.
    bool Execute();
    TGlyphImport Import;
    // The font the glyphs come from; another one (a file dropped on the dialog) starts the choice
    // afresh.
    const Ttipofont1& Source() const { return Other; }
    void SetSource(Ttipofont1 Font);

    void PaintBoxPaint(TObject* Sender);
    void PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cbCopyChange(TObject* Sender);
    void cbHeightChange(TObject* Sender);
    void btnImportClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

private:
    void CreateComponents();
    // Frames the cells of the glyphs that the import would copy.
    void MarkChosenCells();
    void ShowAbout();

    Ttipofont1 Other;
    const Ttipofont1& Font;
    bool Accepted = false;
};
