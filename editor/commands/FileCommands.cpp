// The File menu: new, open, import, save, save as, export, revert and quit.

#include "editor/commands/EditorCommands.h"
#include "editor/commands/TargetExport.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "interchange/formats/bdf/BdfFormat.h"
#include "platform/Dialogs.h"
#include "platform/FileStream.h"
#include "platform/Typeface.h"
#include "typeface/FontFromTypeface.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// The guard comes before the question, so cancelling the height keeps the current font, though its
// edits may have been saved or given up by then.
void NewClick(TEditorCommands& Commands) {
    if (!Commands.ConfirmDiscard())
        return;
    TQuery Query{"New font", {{"Glyph height in pixels", 12, 1, TallestGlyph, {}}}};
    if (!InputQuery(Query))
        return;
    // The new font starts with an empty file name, and the slot selected before stays selected.
    Commands.Document.ReplaceFont(EmptyFont(Query.Fields[0].Value), {}, false,
                                  Commands.Document.SelectedSlot);
}

void NewFromTypefaceClick(TEditorCommands& Commands) {
    if (!Commands.ConfirmDiscard())
        return;
    const std::vector<std::string> Families = InstalledTypefaces();
    const auto DejaVu = std::find(Families.begin(), Families.end(), "DejaVu Sans");
    // The typeface field holds an index into Families: with DejaVu Sans third in the list it
    // starts at 2, and without it at 0, the first typeface.
    TQuery Query{
        "New font from a typeface",
        {{"Typeface", static_cast<int>(DejaVu == Families.end() ? 0 : DejaVu - Families.begin()), 0,
          0, Families},
         {"Size in pixels", 14, 1, LargestTypefaceSize, {}}}};
    // The empty list is tested first because the answer indexes Families below; with no typefaces
    // nothing is asked.
    if (Families.empty() || !InputQuery(Query))
        return;
    const std::string& Family = Families[Query.Fields[0].Value];
    const int Size = Query.Fields[1].Value;
    Ttipofont1 Font = FontFromTypeface(Family, Size);
    const bool Fits = FitsFf1(Font);
    // The largest size is looked up only when the font made does not fit.
    const int Largest = Fits ? Size : LargestFf1Size(Family, Size);
    const std::string Sizes = Family + " at " + std::to_string(Size) +
                              " pixels is more than an FF_1 file holds; it holds this typeface " +
                              "up to " + std::to_string(Largest) + " pixels.";
    // The question appears only when the size asked for does not fit and a smaller one does. If
    // Largest is 0 there is nothing to offer, and the font stays at Size.
    const bool Smaller =
        !Fits && Largest > 0 &&
        MessageDlg(Sizes + " Make the font at " + std::to_string(Largest) + " pixels? No keeps " +
                       std::to_string(Size) + " pixels, to be saved as BDF.",
                   TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TMsgDlgBtn::mbYes;
    if (Smaller)
        Font = FontFromTypeface(Family, Largest);
    // The new font has no FF_1 file until it is saved as one.
    Commands.Document.AdoptFont(std::move(Font), {}, Commands.Document.SelectedSlot);
    if (!Fits && !Smaller) {
        // FilterIndex counts from 1 and IndexOf from 0, so a format at index 1 is filter 2. This
        // presets the Save As dialog to BDF, since the font is too large for FF_1.
        Commands.SaveDialog->FilterIndex = IndexOf(BdfFileFormat(), FontFormats()) + 1;
        Commands.Status->SetNote(Sizes + " Save it as BDF.");
    }
}

void OpenClick(TEditorCommands& Commands) {
    // The guard runs first and the dialog only if it passes; OpenAnyFont relies on its caller for
    // that guard.
    if (Commands.ConfirmDiscard() && Commands.FontDialog->Execute())
        Commands.OpenAnyFont(Commands.FontDialog->FileName);
}

void SaveClick(TEditorCommands& Commands) {
    Commands.Save();
}

void SaveAsClick(TEditorCommands& Commands) {
    Commands.SaveAs();
}

// The whole font for LVGL, Adafruit GFX or the desktop.
void ExportClick(TEditorCommands& Commands) {
    // No format and no file name are passed here, while Export selection passes both from its own
    // dialog.
    ExportToTarget(Commands, Commands.Document.Font, nullptr, {});
}

// The selected slots alone, the others left empty, in any form Save As writes or for a target;
// the font and its file stay as they are.
void ExportSelectionClick(TEditorCommands& Commands) {
    // This raises when no slot is selected, before any dialog opens.
    const std::vector<int> Slots = Commands.SlotsToChange();
    // Part is a copy, so emptying slots in it leaves the document and its history untouched.
    Ttipofont1 Part = Commands.Document.Font;
    // Slots outside the selection get an empty letter rather than being removed, so each exported
    // glyph keeps its slot: with 65 to 90 selected, those 26 stay where they are.
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (std::find(Slots.begin(), Slots.end(), Slot) == Slots.end())
            PlaceGlyph(Part, Slot, TLetter{});
    TSaveDialog& Dialog = *Commands.ExportDialog;
    if (!Dialog.Execute())
        return;
    // Targets are tried before the font formats, so a name that both would match is exported to
    // the target.
    if (const TFileFormat* Target = FormatOfFile(Dialog.FileName, TargetFormats())) {
        ExportToTarget(Commands, Part, Target, Dialog.FileName);
        return;
    }
    // A name that matches no known format is written as FF_1.
    const TFileFormat* Format = FormatOfFile(Dialog.FileName, FontFormats());
    (Format ? *Format : Ff1FileFormat()).Write(Dialog.FileName, Part, {});
}

void RevertClick(TEditorCommands& Commands) {
    TFontDocument& Document = Commands.Document;
    // The file is tested first, so a font without one is never asked about its edits.
    if (!Document.FileIdentity || !Commands.ConfirmDiscard())
        return;
    // The file is read into a local font after the guard, which may itself have saved or renamed
    // it. Should reading raise, ReplaceFont is not reached and the document keeps its font.
    Ttipofont1 Font;
    LoadFont(Document.FileName, Font);
    Document.ReplaceFont(std::move(Font), Document.FileName, false, Document.SelectedSlot);
}

void QuitClick(TEditorCommands& Commands) {
    // No guard is called here: the window's OnCloseQuery is bound to ConfirmDiscard, and a second
    // call would ask twice.
    Commands.Form.Close();
}

} // namespace

// The items stored here must be set before UpdateCommands first runs, as it uses them without a
// null test; the constructor creates the menus first for that reason.
void CreateFileMenu(TEditorCommands& Commands, TMenuItem& File) {
    File.Add("&New...", Run(Commands, NewClick), {"Ctrl+N"});
    File.Add("New from a &typeface...", Run(Commands, NewFromTypefaceClick));
    File.Add("&Open...", Run(Commands, OpenClick), {"Ctrl+O"});
    File.Add("-");
    Commands.Items.Save = File.Add("&Save", Run(Commands, SaveClick), {"Ctrl+S"});
    Commands.Items.SaveAs = File.Add("Save &As...", Run(Commands, SaveAsClick), {"Ctrl+Shift+S"});
    Commands.Items.Export = File.Add("&Export...", Run(Commands, ExportClick));
    Commands.Items.ExportSelection =
        File.Add("Export se&lection...", Run(Commands, ExportSelectionClick));
    Commands.Items.Revert = File.Add("&Revert", Run(Commands, RevertClick));
    File.Add("-");
    File.Add("&Quit", Run(Commands, QuitClick), {"Ctrl+Q"});
}
