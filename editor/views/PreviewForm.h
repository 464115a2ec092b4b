#pragma once

// The text preview: a window of its own in which a line of text the user types is set in a
// document's font with its letter spacing, 1 to 8 times its size, in the editor's colours or dark
// on light. It follows every edit; a character whose slot holds no glyph shows as a marked gap.

#include "editor/views/ViewForm.h"
#include "platform/Choices.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

class TPreviewForm : public TViewForm {
public:
    // Document is the font set, which must outlive the window.
    explicit TPreviewForm(TFontDocument& Document);

    TLabel* lblText;
    TEdit* edText;
    TLabel* lblSpacing;
    TComboBox* cbSpacing;
    TLabel* lblSize;
    TComboBox* cbSize;
    TCheckBox* cbDarkOnLight;
    TPaintBox* PaintBox;

    void PaintBoxPaint(TObject* Sender);
    void edTextChange(TObject* Sender);
    void ChoiceChange(TObject* Sender);
    // The font's letter spacing, which the exports take too.
    void cbSpacingChange(TObject* Sender);
    void FormResize(TObject* Sender);

private:
    void CreateComponents();
    void Follow(const TFontChange& Change) override;

    // The slots of the text's characters, found when the text changes.
    std::vector<int> Slots;
};
