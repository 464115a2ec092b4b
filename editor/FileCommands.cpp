// The File menu: new, import, save, save as, revert and quit, and the guard that asks before
// unsaved edits are dropped.

#include "editor/EditorCommands.h"
#include "editor/Unit1.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "platform/Dialogs.h"
#include "platform/FileStream.h"
#include "platform/Typeface.h"
#include "typeface/FontFromTypeface.h"

#include <algorithm>
#include <filesystem>

namespace {

// The form a Save As writes: the one the name's extension names, or the chosen kind.
TFontFormat FormatToSave(const std::string& FileName, int FilterIndex) {
    if (const auto Named = FormatOfName(FileName))
        return *Named;
    return FilterIndex == 2   ? TFontFormat::Bdf
           : FilterIndex == 3 ? TFontFormat::Text
                              : TFontFormat::Ff1;
}

} // namespace

std::string TEditorCommands::DisplayName() const {
    return FontFileName.empty() ? "Untitled"
                                : std::filesystem::path(FontFileName).filename().string();
}

bool TEditorCommands::ConfirmDiscard() {
    if (!EditHistory.Modified())
        return true;
    const TMsgDlgBtn Answer =
        MessageDlg("Save changes to " + DisplayName() + "?", TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbSave, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbCancel});
    if (Answer == TMsgDlgBtn::mbSave)
        return Save();
    return Answer == TMsgDlgBtn::mbDiscard;
}

void TEditorCommands::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = ConfirmDiscard();
}

void TEditorCommands::ShowNewFont() {
    EndStroke();
    ShowSlot(SelectedGlyph);
}

void TEditorCommands::FileNewClick(TObject*) {
    if (!ConfirmDiscard())
        return;
    TQuery Query{"New font", {{"Glyph height in pixels", 12, 1, TallestGlyph, {}}}};
    if (!InputQuery(Query))
        return;
    MainFont = EmptyFont(Query.Fields[0].Value);
    FontFileName.clear();
    EditHistory.Clear();
    ShowNewFont();
}

void TEditorCommands::FileNewFromTypefaceClick(TObject*) {
    if (!ConfirmDiscard())
        return;
    const std::vector<std::string> Families = InstalledTypefaces();
    const auto DejaVu = std::find(Families.begin(), Families.end(), "DejaVu Sans");
    TQuery Query{
        "New font from a typeface",
        {{"Typeface", static_cast<int>(DejaVu == Families.end() ? 0 : DejaVu - Families.begin()), 0,
          0, Families},
         {"Size in pixels", 14, 1, LargestTypefaceSize, {}}}};
    if (Families.empty() || !InputQuery(Query))
        return;
    MainFont = FontFromTypeface(Families[Query.Fields[0].Value], Query.Fields[1].Value);
    // The new font has no FF_1 file until it is saved as one.
    FontFileName.clear();
    EditHistory.Clear(true);
    ShowNewFont();
}

void TEditorCommands::FileImportClick(TObject*) {
    if (!ConfirmDiscard() || !ImportDialog->Execute())
        return;
    const std::string& FileName = ImportDialog->FileName;
    const auto Format = FormatOfName(FileName);
    if (Format != TFontFormat::Bdf && Format != TFontFormat::Text)
        throw EFontError("Cannot import \"" + ExpandFileName(FileName) +
                         "\". Only BDF fonts (.bdf) and the text form (.txt) are imported; an "
                         "FF_1 font is opened with \"Open FF_1...\".");
    MainFont = ReadFontFile(FileName, *Format);
    // The imported font has no FF_1 file until it is saved as one.
    FontFileName.clear();
    EditHistory.Clear(true);
    ShowNewFont();
}

bool TEditorCommands::Save() {
    if (FontFileName.empty())
        return SaveAs();
    SaveFont(FontFileName, MainFont);
    EditHistory.MarkSaved();
    return true;
}

bool TEditorCommands::SaveAs() {
    SaveDialog->FileName = FontFileName;
    if (!SaveDialog->Execute())
        return false;
    const std::string& FileName = SaveDialog->FileName;
    const TFontFormat Format = FormatToSave(FileName, SaveDialog->FilterIndex);
    WriteFontFile(FileName, MainFont, Format, std::filesystem::path(FileName).stem().string());
    // A font saved as BDF or text is kept there whole, so its edits are not lost; only an FF_1
    // file becomes the font's file.
    if (Format == TFontFormat::Ff1)
        FontFileName = FileName;
    EditHistory.MarkSaved();
    return true;
}

void TEditorCommands::FileSaveClick(TObject*) {
    Save();
}

void TEditorCommands::FileSaveAsClick(TObject*) {
    SaveAs();
}

void TEditorCommands::FileRevertClick(TObject*) {
    if (FontFileName.empty() || !ConfirmDiscard())
        return;
    LoadFont(FontFileName, MainFont);
    EditHistory.Clear();
    ShowNewFont();
}

void TEditorCommands::FileQuitClick(TObject*) {
    Form.Close();
}
