#include "editor/dialogs/ExportForm.h"

#include "check/DesignCheck.h"
#include "interchange/AsExported.h"
#include "interchange/TargetRules.h"
#include "interchange/kit/SlotMapping.h"
#include "platform/Application.h"
#include "render/OverviewDrawing.h"
#include "render/WindowSizes.h"

#include <algorithm>
#include <functional>

namespace {

// The grid of choices right of the picture: a column of captions over boxes, a row each.
constexpr int ColumnWidth = 280;
constexpr int RowHeight = 56;
constexpr int ChoicesLeft = OverviewBoxWidth + 24;
// Below the choices: whether the font fits, what it would lose, the note, and the buttons.
constexpr int FitHeight = 48;
constexpr int LossHeight = 48;
constexpr int AboutHeight = 84;
constexpr int ButtonsHeight = 45;

// The options the dialog offers, in the order of their places.
std::vector<const TExportOption*> OfferedOptions() {
    std::vector<const TExportOption*> Offered;
    for (const TExportOption* Option : ExportOptions())
        if (!Option->Choice.Caption.empty())
            Offered.push_back(Option);
    std::stable_sort(Offered.begin(), Offered.end(), [](const auto* Left, const auto* Right) {
        return std::pair(Left->Choice.Column, Left->Choice.Row) <
               std::pair(Right->Choice.Column, Right->Choice.Row);
    });
    return Offered;
}

// The columns and rows the choices take, the format's first among them.
std::pair<int, int> GridOf(const std::vector<const TExportOption*>& Offered) {
    int Columns = 1, Rows = 1;
    for (const TExportOption* Option : Offered) {
        Columns = std::max(Columns, Option->Choice.Column + 1);
        Rows = std::max(Rows, Option->Choice.Row + 1);
    }
    return {Columns, Rows};
}

} // namespace

TExportForm::TExportForm(TForm& Owner, const Ttipofont1& Font, const TFileFormat& Format,
                         int Spacing)
    : Font(Font), Targets(TargetFormats()), Presets(PresetsOf(Targets)) {
    SetOwnerForm(Owner);
    SetCaption("Export");
    SetColor(clBtnFace);
    const TFileFormat& Shown = *Targets[std::max(IndexOf(Format, Targets), 0)];
    CreateComponents(Shown, Spacing);
    cbFormat->SetItemIndex(IndexOf(Shown, Targets));
    // Bound once every control is made: setting the first choices must not reach the others.
    for (TComboBox* Box : Boxes())
        Box->OnChange = std::bind_front(&TExportForm::OptionChange, this);
    OptionChange(nullptr);
}

void TExportForm::CreateComponents(const TFileFormat& Format, int Spacing) {
    const auto [Columns, Rows] = GridOf(OfferedOptions());
    const int Width = Columns * ColumnWidth;
    const int ChoicesBottom = 8 + Rows * RowHeight;
    const int Height = std::max(OverviewBoxHeight + 16, ChoicesBottom + FitHeight + LossHeight +
                                                            AboutHeight + ButtonsHeight);
    SetClientSize(ChoicesLeft - 8 + Width, Height);
    PaintBox = Make<TPaintBox>();
    PaintBox->SetBounds(8, 8, OverviewBoxWidth, OverviewBoxHeight);
    PaintBox->SetColor(clBlack);
    PaintBox->OnPaint = std::bind_front(&TExportForm::PaintBoxPaint, this);
    std::vector<std::string> Formats;
    for (const TFileFormat* Target : Targets)
        Formats.push_back(Target->Caption + " (" + Target->Extensions.front() + ")");
    CreateChoice(lblFormat, cbFormat, {.Caption = "Format"}, Formats, 0);
    CreateOptionChoices(Format, Spacing);
    lblFit = Make<TLabel>();
    lblFit->SetBounds(ChoicesLeft, ChoicesBottom, Width - 20, FitHeight - 4);
    lblFit->SetWordWrap(true);
    lblLoss = Make<TLabel>();
    lblLoss->SetBounds(ChoicesLeft, ChoicesBottom + FitHeight, Width - 20, LossHeight - 4);
    lblLoss->SetWordWrap(true);
    lblAbout = Make<TLabel>();
    lblAbout->SetBounds(ChoicesLeft, ChoicesBottom + FitHeight + LossHeight, Width - 20,
                        AboutHeight);
    lblAbout->SetWordWrap(true);
    const int TabOrder = static_cast<int>(OptionChoices.size()) + 1;
    const int ButtonTop = Height - 40;
    // The buttons stand at the right, under the last column.
    const int CancelLeft = ChoicesLeft + Width - 20 - 124;
    btnExport = Make<TButton>();
    btnExport->SetBounds(CancelLeft - 136, ButtonTop, 124, 32);
    btnExport->SetCaption("Export...");
    btnExport->SetTabOrder(TabOrder);
    btnExport->OnClick = std::bind_front(&TExportForm::btnExportClick, this);
    btnCancel = Make<TButton>();
    btnCancel->SetBounds(CancelLeft, ButtonTop, 124, 32);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetTabOrder(TabOrder + 1);
    btnCancel->OnClick = std::bind_front(&TExportForm::btnCancelClick, this);
    DefaultButton = btnExport;
    CancelButton = btnCancel;
}

void TExportForm::CreateChoice(TLabel*& Label, TComboBox*& Box, const TDialogChoice& Place,
                               const std::vector<std::string>& Items, int TabOrder) {
    const int Left = ChoicesLeft + Place.Column * ColumnWidth;
    const int Top = 8 + Place.Row * RowHeight;
    Label = Make<TLabel>();
    Label->SetBounds(Left, Top, ColumnWidth - 20, 16);
    Label->SetCaption(Place.Caption);
    Box = Make<TComboBox>();
    Box->SetBounds(Left, Top + 20, ColumnWidth - 20, 24);
    Box->SetItems(Items);
    Box->SetTabOrder(TabOrder);
}

// Each choice starts at its option's default for the format, the base line below the lowest ink
// of "H", and the letter spacing the font is set with.
void TExportForm::CreateOptionChoices(const TFileFormat& Format, int Spacing) {
    TTargetOptions Initial = DefaultOptionsOf(Format);
    Initial.BaseLine = BaseLineOf(Font, {});
    Initial.Spacing = Spacing;
    for (const TExportOption* Option : OfferedOptions()) {
        TOptionChoice& Made = OptionChoices.emplace_back(TOptionChoice{Option, nullptr, nullptr});
        CreateChoice(Made.Label, Made.Box, Option->Choice,
                     ChoiceItems(*Option, RowsOf(Font), Presets),
                     static_cast<int>(OptionChoices.size()));
        Made.Box->SetItemIndex(ChosenItem(*Option, Initial, Presets));
    }
}

std::vector<TComboBox*> TExportForm::Boxes() const {
    std::vector<TComboBox*> Each = {cbFormat};
    for (const TOptionChoice& Choice : OptionChoices)
        Each.push_back(Choice.Box);
    return Each;
}

const TExportForm::TOptionChoice* TExportForm::ChoiceOf(const TExportOption& Option) const {
    for (const TOptionChoice& Choice : OptionChoices)
        if (Choice.Option == &Option)
            return &Choice;
    return nullptr;
}

TComboBox* TExportForm::Box(const TExportOption& Option) const {
    const TOptionChoice* Choice = ChoiceOf(Option);
    return Choice ? Choice->Box : nullptr;
}

TLabel* TExportForm::Caption(const TExportOption& Option) const {
    const TOptionChoice* Choice = ChoiceOf(Option);
    return Choice ? Choice->Label : nullptr;
}

std::vector<int> TExportForm::Choices() const {
    std::vector<int> Chosen;
    for (const TComboBox* Box : Boxes())
        Chosen.push_back(Box->ItemIndex());
    return Chosen;
}

void TExportForm::SetChoices(const std::vector<int>& Chosen) {
    const std::vector<TComboBox*> Each = Boxes();
    Showing = true;
    for (std::size_t Index = 0; Index < std::min(Chosen.size(), Each.size()); ++Index)
        Each[Index]->SetItemIndex(std::min(Chosen[Index], Each[Index]->ItemCount() - 1));
    Showing = false;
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

TTargetOptions TExportForm::Chosen() const {
    TTargetOptions Options;
    for (const TOptionChoice& Choice : OptionChoices)
        ChooseItem(*Choice.Option, Choice.Box->ItemIndex(), Presets, Options);
    return Options;
}

TTargetOptions TExportForm::Options() const {
    return SettledOptions(Format(), Chosen());
}

Ttipofont1 TExportForm::AsExported() const {
    const TTargetOptions Settled = Options();
    return FontAsExported(Font, CodesHeld(Format(), Settled).First,
                          InkRuleOf(Settled, Settled.Bits));
}

void TExportForm::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, AsExported(), PaintBox->Width(), CodeColors);
}

void TExportForm::OptionChange(TObject* Sender) {
    if (Showing)
        return;
    if (Sender == cbFormat && ShownFormat)
        FollowDefaults(*ShownFormat);
    ShownFormat = &Format();
    std::vector<const TExportOption*> Fixed;
    const TTargetOptions Settled = SettledOptions(Format(), Chosen(), &Fixed);
    ShowChoices(Settled, Fixed);
    ShowAbout();
    ShowFit();
    ShowLoss();
    PaintBox->Repaint();
}

// A choice left at the default of the format shown before moves to the new format's own default,
// where the two differ; one the user chose stays.
void TExportForm::FollowDefaults(const TFileFormat& Before) {
    TTargetOptions Options = Chosen();
    Showing = true;
    for (const TOptionChoice& Choice : OptionChoices) {
        const TExportOption& Option = *Choice.Option;
        if (!Option.Number || Option.Kind != TOptionKind::Number)
            continue;
        const int Left = DefaultOf(Before, Option);
        const int Taken = DefaultOf(Format(), Option);
        if (Left == Taken || Options.*Option.Number != Left)
            continue;
        Options.*Option.Number = Taken;
        Choice.Box->SetItemIndex(ChosenItem(Option, Options, Presets));
    }
    Showing = false;
}

// Each box shows its option as the format settles it (a preset's layout, the one depth a format
// stores), and can be chosen where the format takes the option, nothing else decides it, and
// what it needs holds (ink at one bit).
void TExportForm::ShowChoices(const TTargetOptions& Settled,
                              const std::vector<const TExportOption*>& Fixed) {
    Showing = true;
    for (const TOptionChoice& Choice : OptionChoices) {
        const TExportOption& Option = *Choice.Option;
        Choice.Box->SetItemIndex(ChosenItem(Option, Settled, Presets));
        const bool Decided = std::find(Fixed.begin(), Fixed.end(), &Option) != Fixed.end();
        const bool Counts =
            !Option.Needs || NumberOf(*Option.Needs(), Settled) == Option.NeedsValue;
        Choice.Box->SetEnabled(Takes(Format(), Option) && !Decided && Counts);
    }
    Showing = false;
}

void TExportForm::ShowAbout() {
    const TCodeRange Codes = CodesHeld(Format(), Options());
    int Exported = 0;
    for (int Code = Codes.First; Code <= LastTargetCode; ++Code)
        Exported += GlyphOfCode(Font, Code) != nullptr;
    const int LeftOut = ControlGlyphsLeftOut(Font, Codes);
    lblAbout->SetCaption(
        CountOf(Exported, "glyph") + " of codes " + std::to_string(Codes.First) + " to 126" +
        (LeftOut ? "; " + CountOf(LeftOut, "glyph") + " of control characters left out"
                 : std::string()) +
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

// What the design check finds the target would lose, before anything is written.
void TExportForm::ShowLoss() {
    const std::vector<std::string> Losses = TargetLosses(Font, {&Format(), Options(), nullptr});
    std::string Said;
    for (const std::string& Loss : Losses)
        Said += (Said.empty() ? "" : "; ") + Loss;
    lblLoss->SetCaption(Said.empty() ? std::string()
                                     : Format().Kind + " would lose this: " + Said + ".");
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
