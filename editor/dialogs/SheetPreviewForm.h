#pragma once

// The dialog that shows how a PNG sheet of glyphs is cut before anything changes: the picture with
// the cut lines of every cell over it, the glyphs that come in at real size, and the layout's
// choices (a grid's cells, zoom, margin, gutter, first code and whole cells; a LÖVE strip; the
// Godot image font's .import beside it) and the brightness from which other colours are grey,
// silver and white. Each choice cuts the picture again at once, which is read once.

#include "interchange/FileFormats.h"
#include "interchange/kit/PictureSheets.h"
#include "platform/Button.h"
#include "platform/Choices.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

#include <array>

class TSheetPreviewForm : public TForm {
public:
    // Reads FileName, a PNG sheet; raises as reading it does. Action captions the button that
    // takes the font ("Open", "Take glyphs").
    TSheetPreviewForm(TForm& Owner, const std::string& FileName, const std::string& Action);

    TPaintBox* pbPicture;
    TPaintBox* PaintBox;
    TLabel* lblLayout;
    TComboBox* cbLayout;
    TLabel* lblCell;
    TSpinEdit* seCellWidth;
    TSpinEdit* seCellHeight;
    TLabel* lblZoom;
    TComboBox* cbZoom;
    TLabel* lblMargin;
    TSpinEdit* seMargin;
    TSpinEdit* seGutter;
    TLabel* lblFirst;
    TSpinEdit* seFirst;
    TCheckBox* cbFixed;
    TLabel* lblLevels;
    std::array<TComboBox*, 3> cbLevels;
    TLabel* lblAbout;
    TLabel* lblLeftOut;
    TButton* btnTake;
    TButton* btnCancel;

    // Shows the dialog; true when the user took the font, which Imported then holds.
    bool Execute();
    const TImported& Imported() const { return Cut.Imported; }
    // The options the choices stand for, the layout's alone.
    TImportOptions Options() const;

    void pbPicturePaint(TObject* Sender);
    void PaintBoxPaint(TObject* Sender);
    void OptionChange(TObject* Sender);
    void btnTakeClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

private:
    void CreateComponents(const std::string& Action);
    void CreateChoices(int Left);
    void ShowChoices(const TImportOptions& Options);
    void ShowLayout();

    std::string FileName;
    TRgbaPicture Picture;
    TSheetCut Cut;
    // Why the choices cut nothing, when they do not: the sentence of ff1 import's refusal.
    std::string Refusal;
    bool Accepted = false;
    bool Showing = false;
};
