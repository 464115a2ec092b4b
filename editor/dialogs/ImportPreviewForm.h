#pragma once

// The dialog that shows a font of another kind as it will come into the 128 slots, before
// anything changes: the glyphs at real size, how codes go to slots, the strike or size, the
// brightness from which deeper pixels are grey, silver and white, the level of one-bit ink, and
// what is left out. Each choice reads the file again and shows the result at once.

#include "interchange/FileFormats.h"
#include "platform/Button.h"
#include "platform/Choices.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

#include <array>

class TImportPreviewForm : public TForm {
public:
    // Reads FileName as Format; raises as the format's reader does. Action captions the button
    // that takes the font ("Open", "Import glyphs...").
    TImportPreviewForm(TForm& Owner, const std::string& FileName, const TFileFormat& Format,
                       const std::string& Action);

    TPaintBox* PaintBox;
    TLabel* lblAbout;
    TLabel* lblSize;
    TComboBox* cbSize;
    TLabel* lblLevels;
    std::array<TComboBox*, 3> cbLevels;
    TLabel* lblInk;
    TComboBox* cbInk;
    TLabel* lblLeftOut;
    TButton* btnTake;
    TButton* btnCancel;

    // Shows the dialog; true when the user took the font, which Imported then holds.
    bool Execute();
    const TImported& Imported() const { return Read; }
    TImportOptions Options() const;

    void PaintBoxPaint(TObject* Sender);
    void OptionChange(TObject* Sender);
    void btnTakeClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

private:
    void CreateComponents(const std::string& Action);
    void CreateOptions(int Left);
    void ShowChoices();
    void ShowReport();

    std::string FileName;
    const TFileFormat& Format;
    TImported Read;
    // The sizes cbSize offers, in pixels.
    std::vector<int> Sizes;
    bool Accepted = false;
};
