#include "editor/dialogs/ExportForm.h"

#include "interchange/AsExported.h"
#include "platform/Application.h"
#include "render/OverviewDrawing.h"
#include "render/TextDrawing.h"
#include "render/WindowSizes.h"

#include <algorithm>
#include <functional>

namespace {

// Room below the picture for the letter spacing, whether the font fits and the note.
constexpr int ExtraHeight = 176;

std::string Glyphs(int Count) {
    return std::to_string(Count) + (Count == 1 ? " glyph" : " glyphs");
}

} // namespace

TExportForm::TExportForm(TForm& Owner, const Ttipofont1& Font, const TFileFormat& Format,
                         int Spacing)
    : Font(Font), Targets(TargetFormats()) {
    SetOwnerForm(Owner);
    SetCaption("Export");
    SetClientSize(OverviewBoxWidth + 16 + 2 * 280, OverviewBoxHeight + 16 + ExtraHeight);
    SetColor(clBtnFace);
    CreateComponents(Spacing);
    cbFormat->SetItemIndex(std::max(IndexOf(Format, Targets), 0));
    // Bound once every control is made: setting the first choices must not reach the others.
    for (TComboBox* Box : Boxes())
        Box->OnChange = std::bind_front(&TExportForm::OptionChange, this);
    OptionChange(nullptr);
}

void TExportForm::CreateComponents(int Spacing) {
    PaintBox = Make<TPaintBox>();
    PaintBox->SetBounds(8, 8, OverviewBoxWidth, OverviewBoxHeight);
    PaintBox->SetColor(clBlack);
    PaintBox->OnPaint = std::bind_front(&TExportForm::PaintBoxPaint, this);
    const int Left = OverviewBoxWidth + 24;
    CreateOptions(Left, Spacing);
    CreateLayoutOptions(Left + 280);
    lblFit = Make<TLabel>();
    lblFit->SetBounds(Left, 344, 540, 44);
    lblFit->SetWordWrap(true);
    lblAbout = Make<TLabel>();
    lblAbout->SetBounds(Left, 392, 540, 84);
    lblAbout->SetWordWrap(true);
    const int ButtonTop = OverviewBoxHeight + ExtraHeight + 8 - 32;
    btnExport = Make<TButton>();
    btnExport->SetBounds(Left + 280, ButtonTop, 124, 32);
    btnExport->SetCaption("Export...");
    btnExport->SetTabOrder(12);
    btnExport->OnClick = std::bind_front(&TExportForm::btnExportClick, this);
    btnCancel = Make<TButton>();
    btnCancel->SetBounds(Left + 416, ButtonTop, 124, 32);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetTabOrder(13);
    btnCancel->OnClick = std::bind_front(&TExportForm::btnCancelClick, this);
    DefaultButton = btnExport;
    CancelButton = btnCancel;
}

void TExportForm::Choice(TLabel*& Label, TComboBox*& Box, int Left, int Top,
                         const std::string& Caption, const std::vector<std::string>& Items,
                         int TabOrder) {
    Label = Make<TLabel>();
    Label->SetBounds(Left, Top, 260, 16);
    Label->SetCaption(Caption);
    Box = Make<TComboBox>();
    Box->SetBounds(Left, Top + 20, 260, 24);
    Box->SetItems(Items);
    Box->SetTabOrder(TabOrder);
}

void TExportForm::CreateOptions(int Left, int Spacing) {
    const auto Choice = [&](TLabel*& Label, TComboBox*& Box, int Top, const std::string& Caption,
                            const std::vector<std::string>& Items, int TabOrder) {
        this->Choice(Label, Box, Left, Top, Caption, Items, TabOrder);
    };
    std::vector<std::string> Formats;
    for (const TFileFormat* Target : Targets)
        Formats.push_back(Target->Caption + " (" + Target->Extensions.front() + ")");
    Choice(lblFormat, cbFormat, 8, "Format", Formats, 0);
    std::vector<std::string> Rows;
    for (int Row = 0; Row < std::max(RowsOf(Font), 1); ++Row)
        Rows.push_back(std::to_string(Row));
    Choice(lblBaseLine, cbBaseLine, 64, "Rows below the baseline", Rows, 1);
    cbBaseLine->SetItemIndex(BaseLineOf(Font, {}));
    Choice(lblBits, cbBits, 120, "Bits a pixel", {"2: every grey level", "1: ink or not"}, 2);
    Choice(lblInk, cbInk, 176, "Ink at one bit", InkChoiceCaptions(), 3);
    Choice(lblSpacing, cbSpacing, 232, "Empty columns after each glyph", LetterSpacingChoices(), 4);
    cbSpacing->SetItemIndex(Spacing);
    Choice(lblColours, cbColours, 288, "Colours of the picture",
           {"White, its alpha by brightness", "The font's own, opaque"}, 5);
}

void TExportForm::CreateLayoutOptions(int Left) {
    const auto Choice = [&](TLabel*& Label, TComboBox*& Box, int Top, const std::string& Caption,
                            const std::vector<std::string>& Items, int TabOrder) {
        this->Choice(Label, Box, Left, Top, Caption, Items, TabOrder);
    };
    std::vector<std::string> Layouts = {"My own, as set below"};
    for (const TCArrayPreset& Preset : CArrayPresets())
        Layouts.push_back(Preset.Library);
    Choice(lblLayout, cbLayout, 8, "Layout of the C array", Layouts, 6);
    Choice(lblScan, cbScan, 64, "Scan",
           {"Rows, left to right", "Pages: a byte a column of 8 rows",
            "Columns: a byte for each 8 rows"},
           7);
    Choice(lblBitOrder, cbBitOrder, 120, "First pixel of a byte",
           {"Most significant bit", "Least significant bit"}, 8);
    Choice(lblPadding, cbPadding, 176, "Bytes start again",
           {"At each row", "At each glyph", "Never: one stream of bits"}, 9);
    Choice(lblTables, cbTables, 232, "Tables beside the glyphs",
           {"None", "Widths", "Offsets", "Widths and offsets"}, 10);
    Choice(lblCell, cbCell, 288, "Width of each glyph",
           {"Its own", "The widest glyph's, one cell for all"}, 11);
}

std::vector<TComboBox*> TExportForm::Boxes() const {
    return {cbFormat, cbBaseLine, cbBits,     cbInk,     cbSpacing, cbColours,
            cbLayout, cbScan,     cbBitOrder, cbPadding, cbTables,  cbCell};
}

std::vector<int> TExportForm::Choices() const {
    std::vector<int> Chosen;
    for (const TComboBox* Box : Boxes())
        Chosen.push_back(Box->ItemIndex());
    return Chosen;
}

void TExportForm::SetChoices(const std::vector<int>& Chosen) {
    const std::vector<TComboBox*> Each = Boxes();
    for (std::size_t Index = 0; Index < std::min(Chosen.size(), Each.size()); ++Index)
        Each[Index]->SetItemIndex(std::min(Chosen[Index], Each[Index]->ItemCount() - 1));
    OptionChange(nullptr);
}

bool TExportForm::Execute() {
    Accepted = false;
    Application->ModalRunner(*this);
    return Accepted;
}

const TFileFormat& TExportForm::Format() const {
    return *Targets[static_cast<std::size_t>(cbFormat->ItemIndex())];
}

int TExportForm::Bits() const {
    // A format that holds one depth holds that one, as does a C array of bytes of 8 rows; the
    // choice of bits is 2 or 1.
    const std::vector<int>& Held = Format().Bits;
    if (Format().TakesLayout && Layout().Scan != TScan::Rows)
        return 1;
    return Held.size() == 1 ? Held.front() : 2 - cbBits->ItemIndex();
}

const TCArrayPreset* TExportForm::Preset() const {
    if (!Format().TakesLayout || cbLayout->ItemIndex() == 0)
        return nullptr;
    return &CArrayPresets()[static_cast<std::size_t>(cbLayout->ItemIndex() - 1)];
}

TCArrayLayout TExportForm::Layout() const {
    if (const TCArrayPreset* Chosen = Preset())
        return Chosen->Layout;
    TCArrayLayout Own;
    Own.Scan = static_cast<TScan>(cbScan->ItemIndex());
    Own.LsbFirst = cbBitOrder->ItemIndex() == 1;
    Own.Padding = static_cast<TPadding>(cbPadding->ItemIndex());
    Own.WidthTable = cbTables->ItemIndex() % 2 == 1;
    Own.OffsetTable = cbTables->ItemIndex() >= 2;
    return Own;
}

int TExportForm::FirstCode() const {
    return Preset() ? Preset()->FirstCode : Format().FirstCode;
}

TTargetOptions TExportForm::Options() const {
    TTargetOptions Options;
    Options.BaseLine = cbBaseLine->ItemIndex();
    Options.Ink = InkChoices()[static_cast<std::size_t>(cbInk->ItemIndex())].Ink;
    Options.Bits = Bits();
    Options.Spacing = cbSpacing->ItemIndex();
    Options.OwnColours = cbColours->ItemIndex() == 1;
    Options.FixedCell = Format().TakesCell && cbCell->ItemIndex() == 1;
    if (Format().TakesLayout) {
        const TCArrayLayout Chosen = Layout();
        Options.Preset = Preset() ? Preset()->Name : std::string();
        Options.Scan = static_cast<int>(Chosen.Scan);
        Options.LsbFirst = Chosen.LsbFirst;
        Options.Pad = static_cast<int>(Chosen.Padding);
        Options.WidthTable = Chosen.WidthTable;
        Options.OffsetTable = Chosen.OffsetTable;
    }
    return Options;
}

Ttipofont1 TExportForm::AsExported() const {
    return FontAsExported(Font, FirstCode(), InkRuleOf(Options(), Bits()));
}

void TExportForm::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, AsExported(), PaintBox->Width(), CodeColors);
}

void TExportForm::OptionChange(TObject*) {
    cbBits->SetItemIndex(Bits() == 2 ? 0 : 1);
    cbBits->SetEnabled(Format().Bits.size() > 1);
    cbInk->SetEnabled(Format().TakesInk && Bits() == 1);
    cbBaseLine->SetEnabled(Format().TakesLine);
    cbSpacing->SetEnabled(Format().TakesLine);
    cbColours->SetEnabled(Format().TakesColours);
    ShowLayout();
    ShowAbout();
    ShowFit();
    PaintBox->Repaint();
}

// The knobs show the layout chosen: a preset's own, which cannot be changed, or one's own, where
// bytes of 8 rows always start again at a glyph.
void TExportForm::ShowLayout() {
    const bool Own = Format().TakesLayout && !Preset();
    if (Own && cbScan->ItemIndex() != 0 && cbPadding->ItemIndex() == 2)
        cbPadding->SetItemIndex(1);
    const TCArrayLayout Shown = Layout();
    cbLayout->SetEnabled(Format().TakesLayout);
    cbScan->SetItemIndex(static_cast<int>(Shown.Scan));
    cbBitOrder->SetItemIndex(Shown.LsbFirst ? 1 : 0);
    cbPadding->SetItemIndex(static_cast<int>(Shown.Padding));
    cbTables->SetItemIndex((Shown.WidthTable ? 1 : 0) + (Shown.OffsetTable ? 2 : 0));
    if (const TCArrayPreset* Chosen = Preset())
        cbCell->SetItemIndex(Chosen->FixedCell ? 1 : 0);
    for (TComboBox* Knob : {cbScan, cbBitOrder, cbPadding, cbTables})
        Knob->SetEnabled(Own);
    cbCell->SetEnabled(Format().TakesCell && !Preset());
    cbBits->SetEnabled(cbBits->Enabled() && Shown.Scan == TScan::Rows);
}

void TExportForm::ShowAbout() {
    const int FirstCode = this->FirstCode();
    int Exported = 0;
    for (int Code = FirstCode; Code <= LastTargetCode; ++Code)
        Exported += GlyphOfCode(Font, Code) != nullptr;
    const int LeftOut = FirstCode == FirstTargetCode ? ControlGlyphsLeftOut(Font) : 0;
    lblAbout->SetCaption(
        Glyphs(Exported) + " of codes " + std::to_string(FirstCode) + " to 126" +
        (LeftOut ? "; " + Glyphs(LeftOut) + " of control characters left out" : std::string()) +
        ". The font is named after its file." +
        (Format().Note.empty() ? std::string() : " " + Format().Note));
}

// Whether the format holds the font with the options chosen, in the sentence its writer would
// refuse with; Export is offered only when it does.
void TExportForm::ShowFit() {
    const std::optional<std::string> Refusal = RefusalOf(Format(), Font, Options());
    lblFit->SetCaption(Refusal ? *Refusal : "The font fits " + Format().Caption + ".");
    btnExport->SetEnabled(!Refusal);
}

void TExportForm::btnExportClick(TObject*) {
    if (!btnExport->Enabled() || (OnExport && !OnExport()))
        return;
    Accepted = true;
    Close();
}

void TExportForm::btnCancelClick(TObject*) {
    Close();
}
