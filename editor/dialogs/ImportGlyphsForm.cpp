/*
 * Shows the glyphs of another font, Other, and gathers in Import which of them are to come into
 * Font and how glyphs of a different height are placed. The boxes and clicks on the picture write
 * to Import; the paint handler and the text label read it back, so a handler changes Import first
 * and refreshes afterwards. No glyph is copied here: Execute only reports whether Import was
 * pressed.
 */
#include "editor/dialogs/ImportGlyphsForm.h"

#include "font/GlyphInk.h"
#include "platform/Application.h"
#include "render/OverviewDrawing.h"
#include "render/WindowSizes.h"

#include <functional>
#include <utility>

namespace {

std::string Glyphs(int Count) {
    return std::to_string(Count) + (Count == 1 ? " glyph" : " glyphs");
}

// Where a font's base line lies, as an import on the base line finds it.
std::string BaseLineText(const Ttipofont1& Font) {
    // No value and zero are told apart: without a value the text adds that no "H" shows the line,
    // 0 reads "under the bottom row", 1 "1 row above the bottom" and 3 "3 rows above the bottom".
    const std::optional<int> Rows = RowsBelowBaseLine(Font);
    if (!Rows)
        return "under the bottom row (no \"H\" with ink shows it)";
    return *Rows == 0
               ? "under the bottom row"
               : std::to_string(*Rows) + (*Rows == 1 ? " row" : " rows") + " above the bottom";
}

} // namespace

// In the body the parameter Other hides the member and has been moved from, so code that needs the
// source font belongs in CreateComponents, which sees the member.
TImportGlyphsForm::TImportGlyphsForm(TForm& Owner, Ttipofont1 Other, const Ttipofont1& Font)
    : Other(std::move(Other)), Font(Font) {
    SetOwnerForm(Owner);
    SetCaption("Import glyphs");
    SetClientSize(OverviewBoxWidth + 16 + 280, OverviewBoxHeight + 16);
    SetColor(clBtnFace);
    CreateComponents();
}

void TImportGlyphsForm::CreateComponents() {
    PaintBox = Make<TPaintBox>();
    PaintBox->SetBounds(8, 8, OverviewBoxWidth, OverviewBoxHeight);
    PaintBox->SetColor(clBlack);
    PaintBox->OnPaint = std::bind_front(&TImportGlyphsForm::PaintBoxPaint, this);
    PaintBox->OnMouseDown = std::bind_front(&TImportGlyphsForm::PaintBoxMouseDown, this);
    const int Left = OverviewBoxWidth + 24;
    lblCopy = Make<TLabel>();
    lblCopy->SetBounds(Left, 8, 260, 16);
    lblCopy->SetCaption("Copy");
    cbCopy = Make<TComboBox>();
    cbCopy->SetBounds(Left, 28, 260, 24);
    // The items must stand in the order of TImportChoice, because the index is cast to it and
    // back.
    cbCopy->SetItems(
        {"All its glyphs", "Only the glyphs this font lacks", "The glyphs picked (click them)"});
    cbCopy->SetTabOrder(0);
    cbCopy->OnChange = std::bind_front(&TImportGlyphsForm::cbCopyChange, this);
    lblHeight = Make<TLabel>();
    lblHeight->SetBounds(Left, 64, 260, 16);
    lblHeight->SetCaption("Glyphs of another height are");
    cbHeight = Make<TComboBox>();
    cbHeight->SetBounds(Left, 84, 260, 24);
    // The order must match TImportRows in the same way, as cbHeightChange casts the index.
    cbHeight->SetItems({"padded or cut at the bottom", "padded or cut at the top",
                        "placed on the same base line"});
    cbHeight->SetTabOrder(1);
    cbHeight->OnChange = std::bind_front(&TImportGlyphsForm::cbHeightChange, this);
    lblAbout = Make<TLabel>();
    lblAbout->SetBounds(Left, 124, 260, 48);
    lblAbout->SetWordWrap(true);
    // Needs lblAbout made; it reads Import and not the boxes.
    ShowAbout();
    btnImport = Make<TButton>();
    // Ends level with the picture, whose lower edge is at OverviewBoxHeight + 8.
    btnImport->SetBounds(Left, OverviewBoxHeight + 8 - 32, 124, 32);
    btnImport->SetCaption("Import");
    btnImport->SetTabOrder(2);
    btnImport->OnClick = std::bind_front(&TImportGlyphsForm::btnImportClick, this);
    btnCancel = Make<TButton>();
    btnCancel->SetBounds(Left + 136, OverviewBoxHeight + 8 - 32, 124, 32);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetTabOrder(3);
    btnCancel->OnClick = std::bind_front(&TImportGlyphsForm::btnCancelClick, this);
    DefaultButton = btnImport;
    CancelButton = btnCancel;
}

void TImportGlyphsForm::ShowAbout() {
    int Present = 0;
    // Letters has a place for absent glyphs too, so its size would count too many.
    for (const TLetter& Letter : Other.Letters)
        Present += Letter.Present ? 1 : 0;
    lblAbout->SetCaption(
        Glyphs(Present) + ", " + std::to_string(RowsOf(Other)) + " pixels high; this font's are " +
        std::to_string(RowsOf(Font)) + "." +
        (Import.Rows == TImportRows::BaseLine
             ? " Base lines: " + BaseLineText(Other) + " there, " + BaseLineText(Font) + " here."
             : std::string()));
}

// The choice of glyphs and the row rule are kept for the new source. The parameter Font hides the
// member here; ShowAbout still compares with the member.
void TImportGlyphsForm::SetSource(Ttipofont1 Font) {
    Other = std::move(Font);
    // Glyphs picked in the old source mean nothing in the new one.
    Import.Picked.reset();
    ShowAbout();
    PaintBox->Repaint();
}

bool TImportGlyphsForm::Execute() {
    // Cleared on each run, so cancelling after an earlier accepted run returns false.
    Accepted = false;
    Application->ModalRunner(*this);
    return Accepted;
}

void TImportGlyphsForm::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, Other, PaintBox->Width(), CodeColors);
    // Drawn last, or the overview would cover the marks.
    MarkChosenCells();
}

void TImportGlyphsForm::MarkChosenCells() {
    TCanvas& Canvas = *PaintBox->Canvas;
    // Worked out afresh at each paint, so a handler that changes the choice need only repaint.
    const std::bitset<GlyphSlots> Chosen = SlotsToImport(Font, Other, Import);
    Canvas.Pen.Color = ThemeChosen;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        if (!Chosen[Slot])
            continue;
        // A line under the cell and one right of it, where the cells' spacing is.
        const TRect Cell = OverviewCellOf(Other, PaintBox->Width(), Slot);
        Canvas.MoveTo(Cell.Left, Cell.Bottom - 1);
        Canvas.LineTo(Cell.Right - 1, Cell.Bottom - 1);
        Canvas.LineTo(Cell.Right - 1, Cell.Top - 1);
    }
}

// A click picks a glyph, or takes it back; picking chooses "The glyphs picked".
void TImportGlyphsForm::PaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    const int Slot = OverviewSlotAt(Other, PaintBox->Width(), X, Y);
    // The negative slot must be ruled out before it is used as an index.
    if (Slot < 0 || !Other.Letters[Slot].Present)
        return;
    // Picks survive a change of choice: with A and B picked, then "All its glyphs" chosen, a click
    // on C leaves all three picked.
    Import.Picked.flip(Slot);
    Import.Choice = TImportChoice::Picked;
    cbCopy->SetItemIndex(static_cast<int>(TImportChoice::Picked));
    PaintBox->Repaint();
}

void TImportGlyphsForm::cbCopyChange(TObject*) {
    Import.Choice = static_cast<TImportChoice>(cbCopy->ItemIndex());
    PaintBox->Repaint();
}

void TImportGlyphsForm::cbHeightChange(TObject*) {
    Import.Rows = static_cast<TImportRows>(cbHeight->ItemIndex());
    // The base lines are named only while the third item is chosen, so the text is built again.
    ShowAbout();
}

void TImportGlyphsForm::btnImportClick(TObject*) {
    // Set before closing, since Execute returns it once the dialog ends.
    Accepted = true;
    Close();
}

void TImportGlyphsForm::btnCancelClick(TObject*) {
    Close();
}
