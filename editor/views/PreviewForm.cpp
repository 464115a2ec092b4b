/*
 * Draws a line of sample text in the document's font, with a choice of spacing, size and colors.
 * The typed text is turned into font slots when it changes and kept in Slots, and painting reads
 * those with the document's current font and spacing. Spacing belongs to the document and is set
 * there, while size and colors are read from their controls at each painting.
 */
#include "editor/views/PreviewForm.h"

#include "render/TextDrawing.h"

#include <functional>

namespace {

constexpr int Margin = 8;
constexpr int BoxTop = 40;

} // namespace

TPreviewForm::TPreviewForm(TFontDocument& Document)
    : TViewForm(Document, "Text preview", 640, 200) {
    CreateComponents();
    OnResize = std::bind_front(&TPreviewForm::FormResize, this);
}

// The line follows every change of the font while the window shows.
void TPreviewForm::Follow(const TFontChange& Change) {
    using enum TFontChange::TKind;
    // The list index is the spacing value itself, both here and in cbSpacingChange.
    if (Change.Kind == Font)
        cbSpacing->SetItemIndex(Document.LetterSpacing);
    // A hidden window skips the repaint.
    if ((Change.Kind == Cells || Change.Kind == Font) && Visible())
        PaintBox->Repaint();
}

void TPreviewForm::CreateComponents() {
    lblText = Make<TLabel>();
    lblText->SetBounds(Margin, 12, 30, 16);
    lblText->SetCaption("Text");
    edText = Make<TEdit>();
    edText->SetBounds(44, 8, 220, 24);
    // A character the font cannot show stays in the box and is marked in the picture.
    edText->SetKeepsEveryCharacter(true);
    edText->SetText("The quick brown fox jumps over the lazy dog");
    edText->SetTabOrder(0);
    edText->OnChange = std::bind_front(&TPreviewForm::edTextChange, this);
    // The text was set before OnChange was connected, so the slots of the first text are worked
    // out here.
    Slots = SlotsOfCharacters(edText->Characters());
    lblSpacing = Make<TLabel>();
    lblSpacing->SetBounds(274, 12, 52, 16);
    lblSpacing->SetCaption("Spacing");
    cbSpacing = Make<TComboBox>();
    cbSpacing->SetBounds(328, 8, 52, 24);
    cbSpacing->SetItems(LetterSpacingChoices());
    cbSpacing->SetItemIndex(Document.LetterSpacing);
    cbSpacing->SetTabOrder(1);
    cbSpacing->OnChange = std::bind_front(&TPreviewForm::cbSpacingChange, this);
    lblSize = Make<TLabel>();
    lblSize->SetBounds(392, 12, 30, 16);
    lblSize->SetCaption("Size");
    cbSize = Make<TComboBox>();
    cbSize->SetBounds(424, 8, 60, 24);
    cbSize->SetItems({"1x", "2x", "3x", "4x", "5x", "6x", "7x", "8x"});
    cbSize->SetItemIndex(1);
    cbSize->SetTabOrder(2);
    cbSize->OnChange = std::bind_front(&TPreviewForm::ChoiceChange, this);
    cbDarkOnLight = Make<TCheckBox>();
    cbDarkOnLight->SetBounds(496, 8, 136, 24);
    cbDarkOnLight->SetCaption("Dark on light");
    cbDarkOnLight->SetTabOrder(3);
    cbDarkOnLight->OnClick = std::bind_front(&TPreviewForm::ChoiceChange, this);
    PaintBox = Make<TPaintBox>();
    // The same sums as in FormResize for the starting size: 640 - 16 = 624 wide and 200 - 40 - 8 =
    // 152 high.
    PaintBox->SetBounds(Margin, BoxTop, 640 - 2 * Margin, 200 - BoxTop - Margin);
    PaintBox->SetColor(clBlack);
    PaintBox->OnPaint = std::bind_front(&TPreviewForm::PaintBoxPaint, this);
}

void TPreviewForm::PaintBoxPaint(TObject*) {
    const TPalette& Palette = cbDarkOnLight->Checked() ? InvertedColors : CodeColors;
    // The size list starts at 1x, so index 1, chosen at the start, draws at 2x.
    DrawTextLine(*PaintBox->Canvas, Document.Font, Slots, Document.LetterSpacing, Palette,
                 cbSize->ItemIndex() + 1, Margin, Margin);
}

void TPreviewForm::edTextChange(TObject*) {
    Slots = SlotsOfCharacters(edText->Characters());
    PaintBox->Repaint();
}

void TPreviewForm::ChoiceChange(TObject*) {
    PaintBox->Repaint();
}

void TPreviewForm::cbSpacingChange(TObject*) {
    Document.SetLetterSpacing(cbSpacing->ItemIndex());
}

// The text box keeps its place; the picture takes the rest of the window.
void TPreviewForm::FormResize(TObject*) {
    // The lower bound of 1 keeps the box from a zero or negative size: a client width of 10 would
    // otherwise give 10 - 16 = -6.
    PaintBox->SetBounds(Margin, BoxTop, std::max(ClientWidth() - 2 * Margin, 1),
                        std::max(ClientHeight() - BoxTop - Margin, 1));
    PaintBox->Repaint();
}
