// What the commands of every menu share: the one way to change the font, saving, and the guard
// that asks before unsaved edits are dropped.

#include "editor/commands/EditorCommands.h"

#include "editor/document/FontViews.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FontFiles.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"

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

bool TEditorCommands::Save() {
    if (FontFileName.empty())
        return SaveAs();
    if (ChangedOnDisk()) {
        const TMsgDlgBtn Answer = MessageDlg(
            DisplayName() + " changed on disk since you opened it", TMsgDlgType::mtWarning,
            {TMsgDlgBtn::mbSaveAnyway, TMsgDlgBtn::mbSaveAs, TMsgDlgBtn::mbCancel});
        if (Answer == TMsgDlgBtn::mbSaveAs)
            return SaveAs();
        if (Answer != TMsgDlgBtn::mbSaveAnyway)
            return false;
    }
    if (!ConfirmReadOnly(FontFileName))
        return false;
    SaveFont(FontFileName, MainFont);
    RememberFontFile();
    EditHistory.MarkSaved();
    return true;
}

std::optional<TFileIdentity> TEditorCommands::ChangedOnDisk() const {
    // A file deleted meanwhile is no other version to lose: saving writes it again.
    const auto OnDisk = FontFileName.empty() ? std::nullopt : FileIdentityOf(FontFileName);
    if (!FontFileIdentity || !OnDisk || *OnDisk == *FontFileIdentity)
        return std::nullopt;
    return OnDisk;
}

void TEditorCommands::CheckFileOnDisk() {
    const auto OnDisk = ChangedOnDisk();
    if (!OnDisk || OnDisk == VersionKept || Checking)
        return;
    // The question's own window takes the activation; coming back from it asks nothing more.
    Checking = true;
    struct TDone {
        bool& Checking;
        ~TDone() { Checking = false; }
    } Done{Checking};
    VersionKept = OnDisk;
    if (EditHistory.Modified() &&
        MessageDlg(DisplayName() +
                       " changed on disk since you opened it. Keep your edits, or reload the file "
                       "and lose them?",
                   TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbKeepMine, TMsgDlgBtn::mbReload}) != TMsgDlgBtn::mbReload)
        return;
    Ttipofont1 Font;
    LoadFont(FontFileName, Font);
    Document.ReplaceFont(std::move(Font), FontFileName, false, SelectedGlyph);
    Status->SetNote(DisplayName() + " changed on disk and was reloaded");
}

bool TEditorCommands::SaveAs() {
    SaveDialog->FileName = FontFileName;
    if (!SaveDialog->Execute())
        return false;
    const std::string& FileName = SaveDialog->FileName;
    const TFontFormat Format = FormatToSave(FileName, SaveDialog->FilterIndex);
    const std::string Written = std::filesystem::path(FileName).filename().string();
    WriteFontFile(FileName, MainFont, Format, std::filesystem::path(FileName).stem().string());
    // Only an FF_1 file becomes the font's file. A copy in another form holds the font whole, but
    // the font's own file does not hold the edits: the font stays unsaved against it, and the
    // window, the recovery file and Quit still say so. An untitled font has no file of its own,
    // and the copy holds all its edits.
    if (Format != TFontFormat::Ff1) {
        if (FontFileName.empty())
            EditHistory.MarkSaved();
        else if (EditHistory.Modified())
            Status->SetNote("Saved a copy as " + Written + "; " + DisplayName() +
                            " still has unsaved edits");
        return true;
    }
    FontFileName = FileName;
    RememberFontFile();
    EditHistory.MarkSaved();
    return true;
}

std::vector<int> TEditorCommands::SlotsToChange() const {
    SelectedSlot(false);
    return Document.SlotsSelected();
}

const std::string& OneDroppedFile(const std::vector<std::string>& Files) {
    if (Files.size() != 1)
        throw Exception("Drop one font at a time: " + std::to_string(Files.size()) +
                        " files were dropped.");
    return Files.front();
}

void TEditorCommands::DropFiles(const std::vector<std::string>& Files) {
    const std::string& FileName = OneDroppedFile(Files);
    const auto Format = FormatOfName(FileName);
    if (!Format)
        throw Exception("Cannot open \"" + ExpandFileName(FileName) +
                        "\". A font is dropped as an FF_1 (.ff1), BDF (.bdf) or text (.txt) "
                        "file.");
    if (!ConfirmDiscard())
        return;
    if (*Format == TFontFormat::Ff1) {
        Form.OpenFontFile(FileName);
        return;
    }
    // An imported font has no FF_1 file until it is saved as one.
    Document.ReplaceFont(ReadFontFile(FileName, *Format), {}, true, SelectedGlyph);
}

int TEditorCommands::SelectedSlot(bool MustHoldGlyph) const {
    if (MainFont.GlyphCount == 0 || SelectedGlyph < 0 || SelectedGlyph >= GlyphSlots)
        throw Exception("No slot is selected: pick one in the font overview, or type its character "
                        "into the character box.");
    if (MustHoldGlyph && !MainFont.Letters[SelectedGlyph].Present)
        throw Exception("Slot " + std::to_string(SelectedGlyph) +
                        " holds no glyph; Glyph > New glyph... makes one.");
    return SelectedGlyph;
}
