/*
 * Draws the typed text on a simulated device screen. The controls themselves hold the settings: a
 * change in one runs ChoiceChange or cbScreenChange, which asks for a repaint, and the paint reads
 * Settings, As and Look afresh before DrawScreenOn draws. SavePicture sends the same drawing to a
 * bitmap. Looks is the one table kept beside the controls, and its order must match the items of
 * cbGlyphs.
 */
#include "editor/views/DevicePreviewForm.h"

#include "interchange/AsExported.h"
#include "interchange/FileFormats.h"
#include "platform/Bitmap.h"
#include "platform/CodePages.h"
#include "render/TextDrawing.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace {

constexpr int Margin = 8;
// The last row of controls starts at 72 and is 24 high, so it ends at 96, 16 pixels above the box.
constexpr int BoxTop = 112;
constexpr int FirstWidth = 800;
constexpr int FirstHeight = 420;

// The number an edit holds, from Least to Most, or Otherwise when it holds none.
int NumberIn(const TEdit& Edit, int Least, int Most, int Otherwise) {
    const std::string Text = Edit.Text();
    int Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The whole text has to be a number: "12a", an empty edit and a number too large for int all
    // give Otherwise. One that fits is clamped instead, so "0" becomes 1 where Least is 1.
    if (Error != std::errc() || End != Text.data() + Text.size())
        return Otherwise;
    return std::clamp(Value, Least, Most);
}

std::string BitsText(int Bits) {
    return std::to_string(Bits) + (Bits == 1 ? " bit" : " bits");
}

} // namespace

TDevicePreviewForm::TDevicePreviewForm(TFontDocument& Document)
    : TViewForm(Document, "Device preview", FirstWidth, FirstHeight),
      PictureDialog(std::make_unique<TSaveDialog>(*this)) {
    PictureDialog->Title = "Save picture";
    PictureDialog->Filter = "PNG picture (*.png)|*.png";
    CreateMenu();
    CreateScreenChoices();
    CreateLookChoices();
    CreateTextChoices();
    PaintBox = Make<TPaintBox>();
    PaintBox->SetBounds(Margin, BoxTop, FirstWidth - 2 * Margin, FirstHeight - BoxTop - Margin);
    PaintBox->SetColor(ThemeBackground);
    PaintBox->OnPaint = std::bind_front(&TDevicePreviewForm::PaintBoxPaint, this);
    OnResize = std::bind_front(&TDevicePreviewForm::FormResize, this);
    // Bound once every control is made: setting the first choices must not reach the others.
    for (TComboBox* Box : {cbZoom, cbPanel, cbGlyphs, cbInk, cbPlace, cbLineSpacing})
        Box->OnChange = std::bind_front(&TDevicePreviewForm::ChoiceChange, this);
    // The screen box has a handler of its own because it works the other way round: it writes the
    // size edits, while ChoiceChange sets the box from them.
    cbScreen->OnChange = std::bind_front(&TDevicePreviewForm::cbScreenChange, this);
    for (TEdit* Edit : {edWidth, edHeight, edText, edX, edY})
        Edit->OnChange = std::bind_front(&TDevicePreviewForm::ChoiceChange, this);
    cbGap->OnClick = std::bind_front(&TDevicePreviewForm::ChoiceChange, this);
    // Brings the enabled states and the screen box in line with the first values, here 128 by 64.
    ChoiceChange(nullptr);
}

void TDevicePreviewForm::CreateMenu() {
    TMenuItem& FileMenu = AddMenu("&File");
    FileMenu.Add("Save &picture...", [this](TObject*) { SavePictureClick(false); });
    FileMenu.Add("Save picture &zoomed...", [this](TObject*) { SavePictureClick(true); });
}

TLabel* TDevicePreviewForm::LabelAt(int Left, int Top, int Width, const std::string& Caption) {
    TLabel* Label = Make<TLabel>();
    // 4 pixels down, a label 16 high sits in the middle of a row whose boxes and edits are 24
    // high.
    Label->SetBounds(Left, Top + 4, Width, 16);
    Label->SetCaption(Caption);
    return Label;
}

TComboBox* TDevicePreviewForm::ChoiceAt(int Left, int Top, int Width,
                                        const std::vector<std::string>& Items, int TabOrder) {
    TComboBox* Box = Make<TComboBox>();
    Box->SetBounds(Left, Top, Width, 24);
    Box->SetItems(Items);
    Box->SetItemIndex(0);
    Box->SetTabOrder(TabOrder);
    return Box;
}

TEdit* TDevicePreviewForm::EditAt(int Left, int Top, int Width, const std::string& Text,
                                  int TabOrder) {
    TEdit* Edit = Make<TEdit>();
    Edit->SetBounds(Left, Top, Width, 24);
    Edit->SetText(Text);
    Edit->SetTabOrder(TabOrder);
    return Edit;
}

void TDevicePreviewForm::CreateScreenChoices() {
    lblScreen = LabelAt(Margin, 8, 48, "Screen");
    std::vector<std::string> Sizes;
    for (const TScreenSize& Size : ScreenSizes())
        Sizes.push_back(Size.Name);
    // Has to stay last: its index is then the number of presets, which ChoiceChange gets when no
    // preset matches and cbScreenChange takes as no preset.
    Sizes.push_back("Any size");
    cbScreen = ChoiceAt(60, 8, 170, Sizes, 0);
    cbScreen->SetItemIndex(1);
    edWidth = EditAt(238, 8, 56, "128", 1);
    edHeight = EditAt(300, 8, 56, "64", 2);
    lblZoom = LabelAt(372, 8, 40, "Zoom");
    cbZoom = ChoiceAt(414, 8, 60, {"1x", "2x", "3x", "4x", "5x", "6x", "7x", "8x"}, 3);
    // Index 3 is 4x; Settings adds the 1 back.
    cbZoom->SetItemIndex(3);
    cbGap = Make<TCheckBox>();
    cbGap->SetBounds(486, 8, 200, 24);
    cbGap->SetCaption("Gap between pixels");
    cbGap->SetTabOrder(4);
}

void TDevicePreviewForm::CreateLookChoices() {
    lblPanel = LabelAt(Margin, 40, 48, "Panel");
    std::vector<std::string> Panels;
    for (const TDevicePalette& Palette : DevicePalettes())
        Panels.push_back(Palette.Caption);
    cbPanel = ChoiceAt(60, 40, 230, Panels, 5);
    lblGlyphs = LabelAt(300, 40, 52, "Glyphs");
    // Looks and Captions grow together, so an index in cbGlyphs is also one in Looks. The first
    // entry has no format, and its 2 bits keep the ink box disabled, as that is enabled for 1 bit
    // only.
    Looks = {{nullptr, 2}};
    std::vector<std::string> Captions = {"As the font holds them"};
    // The bits are taken from the back: a target that lists 1, 2 is offered with 2 bits first.
    for (const TFileFormat* Target : TargetFormats())
        for (auto Bits = Target->Bits.rbegin(); Bits != Target->Bits.rend(); ++Bits) {
            Looks.push_back({Target, *Bits});
            Captions.push_back("As " + Target->Kind + " holds them, " + BitsText(*Bits));
        }
    cbGlyphs = ChoiceAt(354, 40, 240, Captions, 6);
    lblInk = LabelAt(604, 40, 30, "Ink");
    cbInk = ChoiceAt(636, 40, 156, InkChoiceCaptions(), 7);
}

void TDevicePreviewForm::CreateTextChoices() {
    lblText = LabelAt(Margin, 72, 48, "Text");
    edText = EditAt(60, 72, 300, ScreenSampleText, 8);
    // A character the font cannot show stays in the box and is marked on the screen.
    edText->SetKeepsEveryCharacter(true);
    cbPlace = ChoiceAt(370, 72, 120, {"At a margin of", "At the point"}, 9);
    edX = EditAt(496, 72, 44, "2", 10);
    edY = EditAt(546, 72, 44, "2", 11);
    lblLineSpacing = LabelAt(600, 72, 90, "Line spacing");
    cbLineSpacing = ChoiceAt(692, 72, 100, LetterSpacingChoices(), 12);
}

TDeviceSettings TDevicePreviewForm::Settings() const {
    TDeviceSettings Screen;
    // An edit that is empty or half typed falls back to 128 or 64, so there is a valid screen to
    // draw at any moment.
    Screen.Width = NumberIn(*edWidth, 1, LargestScreenSide, 128);
    Screen.Height = NumberIn(*edHeight, 1, LargestScreenSide, 64);
    // A box with no item chosen reports -1, which counts as the first panel. Screen keeps a
    // pointer into DevicePalettes, not a copy of the palette.
    Screen.Palette = &DevicePalettes()[static_cast<std::size_t>(std::max(cbPanel->ItemIndex(), 0))];
    Screen.Zoom = cbZoom->ItemIndex() + 1;
    Screen.Gap = cbGap->Checked();
    Screen.AtPoint = cbPlace->ItemIndex() == 1;
    Screen.X = NumberIn(*edX, 0, LargestScreenSide, 0);
    Screen.Y = NumberIn(*edY, 0, LargestScreenSide, 0);
    // The position in the list is itself the spacing.
    Screen.LineSpacing = cbLineSpacing->ItemIndex();
    return Screen;
}

int TDevicePreviewForm::LookIndexOf(const TFileFormat* Format, int Bits) const {
    // Format and bits must both match. The font as it is is found only as nullptr with 2 bits, at
    // index 0.
    const auto Found = std::find(Looks.begin(), Looks.end(), std::pair{Format, Bits});
    return Found == Looks.end() ? -1 : static_cast<int>(Found - Looks.begin());
}

const std::pair<const TFileFormat*, int>& TDevicePreviewForm::ChosenLook() const {
    return Looks[static_cast<std::size_t>(std::max(cbGlyphs->ItemIndex(), 0))];
}

const TFileFormat* TDevicePreviewForm::As() const {
    return ChosenLook().first;
}

TTargetOptions TDevicePreviewForm::Look() const {
    TTargetOptions Options;
    Options.Bits = ChosenLook().second;
    // Read even while the box is disabled; whether the ink matters depends on the bits.
    Options.Ink = InkChoices()[static_cast<std::size_t>(std::max(cbInk->ItemIndex(), 0))].Ink;
    Options.Spacing = Document.LetterSpacing;
    return Options;
}

// The font as it is is drawn from the document itself, which a repaint after every edit need not
// copy.
void TDevicePreviewForm::DrawScreenOn(TCanvas& Canvas, const TDeviceSettings& Screen) const {
    if (!As()) {
        DrawDevice(Canvas, Document.Font, edText->Characters(), Document.LetterSpacing, Screen);
        return;
    }
    // Converted again at each drawing, so an edit shows at once. The spacing comes from the
    // result, as the font does, not from the document.
    const TExportedLook Shown = LookAsExported(Document.Font, As(), Look());
    DrawDevice(Canvas, Shown.Font, edText->Characters(), Shown.Spacing, Screen);
}

void TDevicePreviewForm::PaintBoxPaint(TObject*) {
    PaintBox->Canvas->Brush.Color = ThemeBackground;
    PaintBox->Canvas->FillRect({0, 0, PaintBox->Width(), PaintBox->Height()});
    DrawScreenOn(*PaintBox->Canvas, Settings());
}

void TDevicePreviewForm::SavePicture(const std::string& FileName, bool Zoomed) const {
    // A copy of the settings: changing the zoom and gap here leaves the controls and the preview
    // alone.
    TDeviceSettings Screen = Settings();
    if (!Zoomed) {
        Screen.Zoom = 1;
        Screen.Gap = false;
    }
    // For a 128 by 64 screen at 4x the picture is 512 by 256 when zoomed and 128 by 64 when not.
    TBitmap Picture(Screen.Width * Screen.Zoom, Screen.Height * Screen.Zoom);
    DrawScreenOn(*Picture.Canvas, Screen);
    Picture.SaveToFile(FileName);
}

void TDevicePreviewForm::SavePictureClick(bool Zoomed) {
    if (PictureDialog->Execute())
        SavePicture(PictureDialog->FileName, Zoomed);
}

// Runs after a change in any control but cbScreen and fits the others to it: the ink box serves 1
// bit only, and Y only a text placed at a point.
void TDevicePreviewForm::ChoiceChange(TObject*) {
    cbInk->SetEnabled(Look().Bits == 1);
    edY->SetEnabled(cbPlace->ItemIndex() == 1);
    const TDeviceSettings Screen = Settings();
    const auto& Sizes = ScreenSizes();
    // The size compared is the one Settings read, after its clamping and fallbacks. With no match,
    // find_if gives the end, whose index is that of "Any size"; where presets share a size, the
    // first is shown.
    const auto Preset = std::find_if(Sizes.begin(), Sizes.end(), [&](const TScreenSize& Size) {
        return Size.Width == Screen.Width && Size.Height == Screen.Height;
    });
    const int Shown = static_cast<int>(Preset - Sizes.begin());
    if (cbScreen->ItemIndex() != Shown)
        cbScreen->SetItemIndex(Shown);
    PaintBox->Repaint();
}

// A preset fills in its size; "Any size" keeps the size typed.
void TDevicePreviewForm::cbScreenChange(TObject*) {
    const auto& Sizes = ScreenSizes();
    const auto Index = static_cast<std::size_t>(cbScreen->ItemIndex());
    // "Any size" has the index Sizes.size() and fails this test. So does -1, no item, which
    // becomes a huge number in the cast.
    if (Index < Sizes.size()) {
        edWidth->SetText(std::to_string(Sizes[Index].Width));
        edHeight->SetText(std::to_string(Sizes[Index].Height));
    }
    PaintBox->Repaint();
}

// The screen follows every change of the font while the window shows.
void TDevicePreviewForm::Follow(const TFontChange& Change) {
    using enum TFontChange::TKind;
    // A hidden window can skip the change, since each paint draws from the document as it then
    // stands.
    if ((Change.Kind == Cells || Change.Kind == Font) && Visible())
        PaintBox->Repaint();
}

// The choices keep their place; the screen takes the rest of the window.
void TDevicePreviewForm::FormResize(TObject*) {
    // At least 1 pixel each way: a client height of 100 would otherwise give 100 - 112 - 8 = -20.
    PaintBox->SetBounds(Margin, BoxTop, std::max(ClientWidth() - 2 * Margin, 1),
                        std::max(ClientHeight() - BoxTop - Margin, 1));
    PaintBox->Repaint();
}
