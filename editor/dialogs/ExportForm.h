#pragma once

// The dialog of File > Export...: a font for any target of the table of formats (LVGL, Adafruit
// GFX, the desktop's OpenType bitmap font, ...), with the rows below the baseline, the bits a
// pixel where the target holds more than one depth, which levels are ink at one bit, the letter
// spacing, which starts as the text preview's, the colours of a target's picture, and a C array's
// layout: a library's preset, or the scan, bit order, padding, tables and cell of one's own.
// The picture shows the glyphs as the target will hold them, so a 1-bit result is seen before it
// is written.

#include "interchange/FileFormats.h"
#include "interchange/formats/carray/CArrayPresets.h"
#include "platform/Button.h"
#include "platform/Choices.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

#include <functional>
#include <vector>

class TExportForm : public TForm {
public:
    // Font is what is exported, which must outlive the dialog, with the letter spacing it is set
    // with so far; the dialog belongs to Owner.
    TExportForm(TForm& Owner, const Ttipofont1& Font, const TFileFormat& Format, int Spacing);

    TPaintBox* PaintBox;
    TLabel* lblFormat;
    TComboBox* cbFormat;
    TLabel* lblBaseLine;
    TComboBox* cbBaseLine;
    TLabel* lblBits;
    TComboBox* cbBits;
    TLabel* lblInk;
    TComboBox* cbInk;
    TLabel* lblSpacing;
    TComboBox* cbSpacing;
    TLabel* lblColours;
    TComboBox* cbColours;
    TLabel* lblLayout;
    TComboBox* cbLayout;
    TLabel* lblScan;
    TComboBox* cbScan;
    TLabel* lblBitOrder;
    TComboBox* cbBitOrder;
    TLabel* lblPadding;
    TComboBox* cbPadding;
    TLabel* lblTables;
    TComboBox* cbTables;
    TLabel* lblCell;
    TComboBox* cbCell;
    TLabel* lblFit;
    TLabel* lblAbout;
    TButton* btnExport;
    TButton* btnCancel;

    // Shows the dialog; true when the user chose Export and OnExport, when given, did it. Format
    // and Options then say how.
    bool Execute();
    // What Export does before the dialog closes: false (or an exception, which is shown) keeps
    // the dialog open with its choices, so a refused or cancelled export is chosen again.
    std::function<bool()> OnExport;
    // Every choice of the dialog, the format first, and the same set again; a base line past the
    // font's rows is its last.
    std::vector<int> Choices() const;
    void SetChoices(const std::vector<int>& Chosen);
    const TFileFormat& Format() const;
    TTargetOptions Options() const;
    // The font as the target will hold it: its codes alone, at one bit white or empty.
    Ttipofont1 AsExported() const;

    void PaintBoxPaint(TObject* Sender);
    void OptionChange(TObject* Sender);
    void btnExportClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

private:
    void CreateComponents(int Spacing);
    void Choice(TLabel*& Label, TComboBox*& Box, int Left, int Top, const std::string& Caption,
                const std::vector<std::string>& Items, int TabOrder);
    void CreateOptions(int Left, int Spacing);
    void CreateLayoutOptions(int Left);
    void ShowLayout();
    void ShowAbout();
    void ShowFit();
    std::vector<TComboBox*> Boxes() const;
    int Bits() const;
    // The C array preset chosen, or nullptr for a layout of one's own or another format.
    const TCArrayPreset* Preset() const;
    TCArrayLayout Layout() const;
    int FirstCode() const;

    const Ttipofont1& Font;
    // The formats offered, in the order of the table.
    const TFormats Targets;
    bool Accepted = false;
};
