#pragma once

// The device preview: a window of its own that shows text set in a document's font on a small
// screen as the device will show it: a panel's size and colours, the glyphs as a chosen export
// holds them (so a one-bit target's loss shows before the export), the text wrapped at the
// screen's width over several lines, 1 to 8 times its size with or without a gap between pixels.
// It follows every edit; a character the font has no glyph for is marked. File > Save picture
// writes what it shows as PNG, at the screen's size or zoomed.

#include "editor/views/ViewForm.h"
#include "interchange/FileFormats.h"
#include "platform/Choices.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/OpenDialog.h"
#include "platform/PaintBox.h"
#include "render/DeviceScreen.h"

class TDevicePreviewForm : public TViewForm {
public:
    // Document is the font shown, which must outlive the window.
    explicit TDevicePreviewForm(TFontDocument& Document);

    TLabel* lblScreen;
    TComboBox* cbScreen;
    TEdit* edWidth;
    TEdit* edHeight;
    TLabel* lblZoom;
    TComboBox* cbZoom;
    TCheckBox* cbGap;
    TLabel* lblPanel;
    TComboBox* cbPanel;
    TLabel* lblGlyphs;
    TComboBox* cbGlyphs;
    TLabel* lblInk;
    TComboBox* cbInk;
    TLabel* lblText;
    TEdit* edText;
    TComboBox* cbPlace;
    TEdit* edX;
    TEdit* edY;
    TLabel* lblLineSpacing;
    TComboBox* cbLineSpacing;
    TPaintBox* PaintBox;
    // Asks where File > Save picture writes.
    std::unique_ptr<TSaveDialog> PictureDialog;

    // The screen and the look of the glyphs as the choices stand.
    TDeviceSettings Settings() const;
    const TFileFormat* As() const;
    // The choice of cbGlyphs that shows Format's look at Bits (nullptr: the font as it is), or -1.
    int LookIndexOf(const TFileFormat* Format, int Bits) const;
    TTargetOptions Look() const;
    // Writes what the preview shows to FileName as PNG, at the screen's size or zoomed.
    void SavePicture(const std::string& FileName, bool Zoomed) const;

    void PaintBoxPaint(TObject* Sender);
    void ChoiceChange(TObject* Sender);
    void cbScreenChange(TObject* Sender);
    void FormResize(TObject* Sender);

private:
    TLabel* LabelAt(int Left, int Top, int Width, const std::string& Caption);
    TComboBox* ChoiceAt(int Left, int Top, int Width, const std::vector<std::string>& Items,
                        int TabOrder);
    TEdit* EditAt(int Left, int Top, int Width, const std::string& Text, int TabOrder);
    void CreateScreenChoices();
    void CreateLookChoices();
    void CreateTextChoices();
    void CreateMenu();
    void SavePictureClick(bool Zoomed);
    const std::pair<const TFileFormat*, int>& ChosenLook() const;
    void DrawScreenOn(TCanvas& Canvas, const TDeviceSettings& Screen) const;
    void Follow(const TFontChange& Change) override;

    // The export and bits each choice of cbGlyphs stands for; the first is the font as it is.
    std::vector<std::pair<const TFileFormat*, int>> Looks;
};
