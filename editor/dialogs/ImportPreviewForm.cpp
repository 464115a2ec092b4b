/*
 * Reads a font file through its format's reader and shows the outcome, reading again whenever a
 * choice changes. The constructor reads with default options, builds the controls, fills them from
 * the report and then binds their handlers. After that OptionChange turns the controls into
 * options, replaces Read and calls ShowReport, and painting draws the font that Read holds.
 * Execute runs the form modally and returns Accepted, which btnTakeClick sets to true.
 */
#include "editor/dialogs/ImportPreviewForm.h"

#include "interchange/kit/SlotMapping.h"
#include "platform/Application.h"
#include "render/OverviewDrawing.h"
#include "render/WindowSizes.h"

#include <algorithm>
#include <functional>

namespace {

// Height the form has beyond the overview box and its margins, which gives the right-hand column
// room for its buttons.
constexpr int ExtraHeight = 72;
constexpr int ColumnWidth = 260;

// The one-bit ink levels offered, by brightness.
constexpr std::array<int, 3> InkLevels = {3, 2, 1};

// The list starts at 1, so an item's index is its brightness less one. ShowChoices subtracts one
// and Options adds it back; another start would shift the bounds.
std::vector<std::string> Brightnesses() {
    std::vector<std::string> Items;
    for (int Brightness = 1; Brightness <= 255; ++Brightness)
        Items.push_back(std::to_string(Brightness));
    return Items;
}

} // namespace

// The file is read in the initializer list, so a reader that raises does so before any control
// exists. Format is kept by reference and used again at each change, so it must outlive the
// dialog.
TImportPreviewForm::TImportPreviewForm(TForm& Owner, const std::string& FileName,
                                       const TFileFormat& Format, const std::string& Action)
    : FileName(FileName), Format(Format), Read(Format.Read(FileName, {})) {
    SetOwnerForm(Owner);
    SetCaption("Open " + Format.Kind + " font");
    SetClientSize(OverviewBoxWidth + 16 + ColumnWidth + 20, OverviewBoxHeight + 16 + ExtraHeight);
    SetColor(clBtnFace);
    CreateComponents(Action);
    ShowChoices();
    // Bound once every choice is set: setting them must not read the file again.
    cbSize->OnChange = std::bind_front(&TImportPreviewForm::OptionChange, this);
    for (TComboBox* Box : cbLevels)
        Box->OnChange = std::bind_front(&TImportPreviewForm::OptionChange, this);
    cbInk->OnChange = std::bind_front(&TImportPreviewForm::OptionChange, this);
    ShowReport();
}

void TImportPreviewForm::CreateComponents(const std::string& Action) {
    PaintBox = Make<TPaintBox>();
    PaintBox->SetBounds(8, 8, OverviewBoxWidth, OverviewBoxHeight);
    PaintBox->SetColor(clBlack);
    PaintBox->OnPaint = std::bind_front(&TImportPreviewForm::PaintBoxPaint, this);
    const int Left = OverviewBoxWidth + 24;
    lblAbout = Make<TLabel>();
    lblAbout->SetBounds(Left, 8, ColumnWidth, 64);
    lblAbout->SetWordWrap(true);
    CreateOptions(Left);
    lblLeftOut = Make<TLabel>();
    // The label ends at OverviewBoxHeight + 32, which is 16 pixels above the buttons.
    lblLeftOut->SetBounds(Left, 248, ColumnWidth, OverviewBoxHeight + ExtraHeight - 288);
    lblLeftOut->SetWordWrap(true);
    const int ButtonTop = OverviewBoxHeight + ExtraHeight + 8 - 32;
    btnTake = Make<TButton>();
    btnTake->SetBounds(Left, ButtonTop, 124, 32);
    btnTake->SetCaption(Action);
    btnTake->SetTabOrder(5);
    btnTake->OnClick = std::bind_front(&TImportPreviewForm::btnTakeClick, this);
    btnCancel = Make<TButton>();
    btnCancel->SetBounds(Left + 136, ButtonTop, 124, 32);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetTabOrder(6);
    btnCancel->OnClick = std::bind_front(&TImportPreviewForm::btnCancelClick, this);
    DefaultButton = btnTake;
    CancelButton = btnCancel;
}

void TImportPreviewForm::CreateOptions(int Left) {
    const auto Caption = [&](TLabel*& Label, int Top, const std::string& Text) {
        Label = Make<TLabel>();
        Label->SetBounds(Left, Top, ColumnWidth, 16);
        Label->SetCaption(Text);
    };
    const auto Box = [&](int Top, int Offset, int Width, int TabOrder) {
        TComboBox* Made = Make<TComboBox>();
        Made->SetBounds(Left + Offset, Top, Width, 24);
        Made->SetTabOrder(TabOrder);
        return Made;
    };
    Caption(lblSize, 80, "Size in pixels");
    cbSize = Box(100, 0, ColumnWidth, 0);
    Caption(lblLevels, 136, "Grey, silver and white from (of 255)");
    for (std::size_t Index = 0; Index < cbLevels.size(); ++Index) {
        // Three boxes 84 wide in steps of 88 end at 176 + 84 = 260, the width of the column.
        cbLevels[Index] = Box(156, static_cast<int>(Index) * 88, 84, 1 + static_cast<int>(Index));
        cbLevels[Index]->SetItems(Brightnesses());
    }
    Caption(lblInk, 192, "Ink at one bit");
    cbInk = Box(212, 0, ColumnWidth, 4);
    // The order must match InkLevels, which Options indexes with the chosen item: White is 3,
    // Silver 2, Grey 1.
    cbInk->SetItems({"White", "Silver", "Grey"});
}

void TImportPreviewForm::ShowChoices() {
    const TImportReport& Report = Read.Report;
    Sizes = Report.Strikes;
    // A file that reports no strikes offers 1 to TallestGlyph if its format takes a size;
    // otherwise the one size it was read at is added below. Sizes is therefore never empty, which
    // Options relies on.
    if (Takes(Format, *SizeOption()) && Sizes.empty())
        for (int Size = 1; Size <= TallestGlyph; ++Size)
            Sizes.push_back(Size);
    if (Sizes.empty())
        Sizes.push_back(Report.PixelSize);
    std::vector<std::string> Items;
    for (const int Size : Sizes)
        Items.push_back(std::to_string(Size));
    // Items and Sizes run in step, since the chosen index is looked up in Sizes.
    cbSize->SetItems(Items);
    const auto Shown = std::find(Sizes.begin(), Sizes.end(), Report.PixelSize);
    // A size that is not among those offered shows the first one.
    cbSize->SetItemIndex(Shown == Sizes.end() ? 0 : static_cast<int>(Shown - Sizes.begin()));
    cbSize->SetEnabled(Sizes.size() > 1);
    for (std::size_t Index = 0; Index < cbLevels.size(); ++Index) {
        cbLevels[Index]->SetItemIndex(NearestLevelBounds[Index] - 1);
        cbLevels[Index]->SetEnabled(Takes(Format, *LevelsOption()));
    }
    cbInk->SetItemIndex(0);
    cbInk->SetEnabled(Takes(Format, *InkLevelOption()));
}

bool TImportPreviewForm::Execute() {
    // Cleared at each run, so a dialog closed without the take button returns false even after an
    // earlier acceptance.
    Accepted = false;
    Application->ModalRunner(*this);
    return Accepted;
}

TImportOptions TImportPreviewForm::Options() const {
    TImportOptions Options;
    // An index of -1, nothing chosen, counts as the first item.
    Options.PixelSize = Sizes[static_cast<std::size_t>(std::max(cbSize->ItemIndex(), 0))];
    for (std::size_t Index = 0; Index < cbLevels.size(); ++Index)
        Options.LevelBounds[Index] = cbLevels[Index]->ItemIndex() + 1;
    Options.InkBrightness = InkLevels[static_cast<std::size_t>(std::max(cbInk->ItemIndex(), 0))];
    return Options;
}

void TImportPreviewForm::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, Read.Font, PaintBox->Width(), CodeColors);
}

void TImportPreviewForm::OptionChange(TObject*) {
    TImportOptions Chosen = Options();
    // The bounds rise: one chosen at or below the one before it moves the ones after it up.
    for (std::size_t Index = 1; Index < Chosen.LevelBounds.size(); ++Index)
        Chosen.LevelBounds[Index] = std::clamp(Chosen.LevelBounds[Index],
                                               Chosen.LevelBounds[Index - 1] + 1, 253 + int(Index));
    // A file changed meanwhile may fail to read; the error is shown and the last reading stays.
    Read = Format.Read(FileName, Chosen);
    ShowReport();
}

// Takes everything from Read, so it serves the first reading as well as later ones.
void TImportPreviewForm::ShowReport() {
    const TImportReport& Report = Read.Report;
    lblAbout->SetCaption(CountOf(Report.Placed, "glyph") + " placed from " + Report.Mapping + "; " +
                         std::to_string(Report.Bits) + (Report.Bits == 1 ? " bit" : " bits") +
                         " a pixel, glyphs " + std::to_string(RowsOf(Read.Font)) + " rows high.");
    std::string LeftOut;
    for (const std::string& Each : Report.LeftOut)
        LeftOut += (LeftOut.empty() ? "Left out: " : "; ") + Each;
    // Two entries "a" and "b" read "Left out: a; b."
    lblLeftOut->SetCaption(LeftOut.empty() ? "Nothing is left out." : LeftOut + ".");
    // A reading that yields no glyphs can be looked at but not taken.
    btnTake->SetEnabled(Read.Font.GlyphCount != 0);
    PaintBox->Repaint();
}

void TImportPreviewForm::btnTakeClick(TObject*) {
    Accepted = true;
    Close();
}

void TImportPreviewForm::btnCancelClick(TObject*) {
    // Accepted stays false, so Execute reports that nothing was taken.
    Close();
}
