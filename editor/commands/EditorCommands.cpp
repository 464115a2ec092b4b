// What the commands of every menu share: saving, the guard that asks before unsaved edits are
// dropped, a font's file changed on disk, drops, and the slots a command acts on.

#include "editor/commands/EditorCommands.h"

#include "editor/dialogs/ImportPreviewForm.h"
#include "editor/dialogs/SheetPreviewForm.h"
#include "editor/document/FontViews.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "interchange/kit/SlotMapping.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <filesystem>

namespace {

// The form a Save As writes: the one the name's extension names, or the chosen kind.
const TFileFormat& FormatToSave(const std::string& FileName, int FilterIndex) {
    const TFormats Saved = FontFormats();
    if (const TFileFormat* Named = FormatOfFile(FileName, Saved))
        return *Named;
    return FilterIndex >= 1 && FilterIndex <= static_cast<int>(Saved.size())
               ? *Saved[FilterIndex - 1]
               : Ff1FileFormat();
}

// "NAME in FOLDER", the folder whole, for the status bar to say where a save went.
std::string NameAndFolder(const std::string& FileName) {
    const std::filesystem::path Path = ExpandFileName(FileName);
    return Path.filename().string() + " in " + Path.parent_path().string();
}

// Where Save As starts: the font's name in its own folder (for a font of another kind, the folder
// it was read from) when the user may write there, else in the home folder.
std::string ProposedFileName(const std::string& FileName) {
    if (FileName.empty())
        return FileName;
    const std::filesystem::path Path = ExpandFileName(FileName);
    const std::string Home = HomeFolder();
    if (IsWritableFolder(Path.parent_path().string()) || Home.empty())
        return Path.string();
    return (std::filesystem::path(Home) / Path.filename()).string();
}

} // namespace

std::string TEditorCommands::DisplayName() const {
    return Document.FileName.empty() ? "Untitled"
                                     : std::filesystem::path(Document.FileName).filename().string();
}

bool TEditorCommands::ConfirmDiscard() {
    if (!Document.History.Modified())
        return true;
    const TMsgDlgBtn Answer =
        MessageDlg("Save changes to " + DisplayName() + "?", TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbSave, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbCancel});
    if (Answer == TMsgDlgBtn::mbSave)
        return Save();
    if (Answer != TMsgDlgBtn::mbDiscard)
        return false;
    Document.EditsDiscarded();
    return true;
}

bool TEditorCommands::Save() {
    // A font with no FF_1 file of its own yet (untitled, or read from a file of another kind) goes
    // where the user says: its name beside the source is only a proposal.
    if (!Document.FileIdentity)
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
    if (!ConfirmReadOnly(Document.FileName))
        return false;
    SaveFont(Document.FileName, Document.Font);
    Document.RememberFile();
    Document.History.MarkSaved();
    Status->SetNote("Saved " + NameAndFolder(Document.FileName));
    return true;
}

std::optional<TFileIdentity> TEditorCommands::ChangedOnDisk() const {
    // A file deleted meanwhile is no other version to lose: saving writes it again.
    const auto OnDisk =
        Document.FileName.empty() ? std::nullopt : FileIdentityOf(Document.FileName);
    if (!Document.FileIdentity || !OnDisk || *OnDisk == *Document.FileIdentity)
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
    if (Document.History.Modified() &&
        MessageDlg(DisplayName() +
                       " changed on disk since you opened it. Keep your edits, or reload the file "
                       "and lose them?",
                   TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbKeepMine, TMsgDlgBtn::mbReload}) != TMsgDlgBtn::mbReload)
        return;
    Ttipofont1 Font;
    LoadFont(Document.FileName, Font);
    Document.ReplaceFont(std::move(Font), Document.FileName, false, Document.SelectedSlot);
    Status->SetNote(DisplayName() + " changed on disk and was reloaded");
}

bool TEditorCommands::SaveAs() {
    SaveDialog->FileName = ProposedFileName(Document.FileName);
    if (!SaveDialog->Execute())
        return false;
    const std::string& FileName = SaveDialog->FileName;
    const TFileFormat& Format = FormatToSave(FileName, SaveDialog->FilterIndex);
    Format.Write(FileName, Document.Font, {});
    // Only an FF_1 file becomes the font's file. A copy in another form holds the font whole, but
    // the font's own file does not hold the edits: the font stays unsaved against it, and the
    // window, the recovery file and Quit still say so. An untitled font, or one read from a file
    // of another kind, has no file of its own yet, and the copy holds all its edits.
    if (&Format != &Ff1FileFormat()) {
        if (!Document.FileIdentity) {
            Document.History.MarkSaved();
            Status->SetNote("Saved " + NameAndFolder(FileName));
        } else
            Status->SetNote("Saved a copy as " + NameAndFolder(FileName) +
                            (Document.History.Modified()
                                 ? "; " + DisplayName() + " still has unsaved edits"
                                 : std::string()));
        return true;
    }
    Document.FileName = FileName;
    Document.RememberFile();
    Document.History.MarkSaved();
    Status->SetNote("Saved " + NameAndFolder(FileName));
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

void TEditorCommands::OpenAnyFont(const std::string& FileName) {
    const TFileFormat* Format = FormatOfFile(FileName, ReadFormats());
    if (!Format)
        throw Exception("Cannot open \"" + ExpandFileName(FileName) + "\". A font is opened as " +
                        KindsWithExtensionsOf(ReadFormats(), "or") + " file.");
    if (Format == &Ff1FileFormat()) {
        Form.OpenFontFile(FileName);
        return;
    }
    const auto Read = ReadThroughPreview(FileName, *Format, "Open");
    if (!Read)
        return;
    // The font is named after its file, as FF_1.
    Document.AdoptFont(Read->Font, RenamedFor(FileName, *Format, Ff1FileFormat()),
                       Document.SelectedSlot);
    // The note says all that was left out; the status bar shows it whole when it is cut short.
    std::string Note = "Opened " + std::filesystem::path(FileName).filename().string() + " as " +
                       DisplayName() + ", not saved yet";
    for (std::size_t Each = 0; Each < Read->Report.LeftOut.size(); ++Each)
        Note += (Each == 0 ? "; left out: " : "; ") + Read->Report.LeftOut[Each];
    Status->SetNote(Note);
}

void TEditorCommands::OpenFileArgument(const std::string& FileName) {
    const TFileFormat* Format = FormatOfFile(FileName, ReadFormats());
    if (Format && Format != &Ff1FileFormat())
        OpenAnyFont(FileName);
    else
        Form.OpenFontFile(FileName);
}

namespace {

// The font a preview shows, when the user takes it.
template <class TPreview> std::optional<TImported> TakenFrom(TPreview&& Preview) {
    if (!Preview.Execute())
        return std::nullopt;
    return Preview.Imported();
}

} // namespace

std::optional<TImported> TEditorCommands::ReadThroughPreview(const std::string& FileName,
                                                             const TFileFormat& Format,
                                                             const std::string& Action) {
    if (Format.ReadsWhole)
        return Format.Read(FileName, {});
    // A picture of glyphs is seen with its cut lines, as the cells are chosen.
    if (Takes(Format, *GridOption()))
        return TakenFrom(TSheetPreviewForm(Form, FileName, Action));
    return TakenFrom(TImportPreviewForm(Form, FileName, Format, Action));
}

void TEditorCommands::DropFiles(const std::vector<std::string>& Files) {
    const std::string& FileName = OneDroppedFile(Files);
    if (!FormatOfFile(FileName, ReadFormats()))
        throw Exception("Cannot open \"" + ExpandFileName(FileName) + "\". A font is dropped as " +
                        KindsWithExtensionsOf(ReadFormats(), "or") + " file.");
    if (ConfirmDiscard())
        OpenAnyFont(FileName);
}

int TEditorCommands::SelectedSlot(bool MustHoldGlyph) const {
    if (Document.Font.GlyphCount == 0 || Document.SelectedSlot < 0 ||
        Document.SelectedSlot >= GlyphSlots)
        throw Exception("No slot is selected: pick one in the font overview, or type its character "
                        "into the character box.");
    if (MustHoldGlyph && !Document.Font.Letters[Document.SelectedSlot].Present)
        throw Exception("Slot " + std::to_string(Document.SelectedSlot) +
                        " holds no glyph; Glyph > New glyph... makes one.");
    return Document.SelectedSlot;
}
