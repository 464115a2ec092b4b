#pragma once

// The dialog of File > Export...: a font for any target of the table of formats (LVGL, Adafruit
// GFX, the desktop's OpenType bitmap font, ...), with a choice for each option of the table of
// export options that has one (the rows below the baseline, the bits a pixel, which levels are
// ink at one bit, the letter spacing, which starts as the text preview's, the colours of a
// target's picture, a C array's preset or layout of one's own, ...), each where the table places
// it and enabled for the formats that take it. The picture shows the glyphs as the target will
// hold them, so a 1-bit result is seen before it is written, and a line says what the target would
// lose (the glyphs that vanish at one bit, those wider than its device shows).

#include "interchange/FileFormats.h"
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
    TLabel* lblFit;
    TLabel* lblLoss;
    TLabel* lblAbout;
    TButton* btnExport;
    TButton* btnCancel;

    // The choice of an option, and its caption; nullptr for an option the dialog does not offer.
    TComboBox* Box(const TExportOption& Option) const;
    TLabel* Caption(const TExportOption& Option) const;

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
    // The options chosen, as the format settles them.
    TTargetOptions Options() const;
    // The font as the target will hold it: its codes alone, at one bit white or empty.
    Ttipofont1 AsExported() const;

    void PaintBoxPaint(TObject* Sender);
    void OptionChange(TObject* Sender);
    void btnExportClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

private:
    // An option's choice: its caption above its box.
    struct TOptionChoice {
        const TExportOption* Option;
        TLabel* Label;
        TComboBox* Box;
    };

    void CreateComponents(const TFileFormat& Format, int Spacing);
    void CreateChoice(TLabel*& Label, TComboBox*& Box, const TDialogChoice& Place,
                      const std::vector<std::string>& Items, int TabOrder);
    void CreateOptionChoices(const TFileFormat& Format, int Spacing);
    std::vector<TComboBox*> Boxes() const;
    const TOptionChoice* ChoiceOf(const TExportOption& Option) const;
    // The options as the boxes stand, before the format settles them.
    TTargetOptions Chosen() const;
    void FollowDefaults(const TFileFormat& Before);
    void ShowChoices(const TTargetOptions& Settled, const std::vector<const TExportOption*>& Fixed);
    void ShowAbout();
    void ShowFit();
    void ShowLoss();

    const Ttipofont1& Font;
    // The formats offered, in the order of the table, and the presets they offer.
    const TFormats Targets;
    const std::vector<TFormatPreset> Presets;
    // The options' choices, in the order of the dialog's places: column by column, row by row.
    std::vector<TOptionChoice> OptionChoices;
    bool Accepted = false;
    // Set while the dialog shows the choices as settled, which must not change them again.
    bool Showing = false;
    // The format the choices were last shown for.
    const TFileFormat* ShownFormat = nullptr;
};
