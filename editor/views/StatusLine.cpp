/*
 * Turns what the document's views announce into the texts of a window's status bar. The free
 * functions build a panel's text from the document as it stands, and Show picks by the kind of
 * change which panels to write again. The count of findings for the file is kept between changes
 * because getting it reads the file, while the design count is asked for at each showing. Both
 * subscriptions capture the object and end in its destructor.
 */
#include "editor/views/StatusLine.h"

#include "check/FontCheck.h"
#include "font/SlotCharacter.h"
#include "platform/Exception.h"

#include <cstdio>
#include <filesystem>

namespace {

std::string FileText(const TFontDocument& Document) {
    const std::string Name = Document.FileName.empty()
                                 ? "untitled"
                                 : std::filesystem::path(Document.FileName).filename().string();
    return Name + (Document.History.Modified() ? "*" : "");
}

std::string SlotText(const TFontDocument& Document) {
    const int Slot = Document.SelectedSlot;
    // An empty font counts as no selection, whatever slot number the document still holds.
    if (Document.Font.GlyphCount == 0 || Slot < 0 || Slot >= GlyphSlots)
        return "No slot selected";
    if (Slot == 0)
        return "Slot 0, no character";
    char Code[40];
    std::snprintf(Code, sizeof Code, ", code %d (0x%02X)", CodeOfSlot(Slot), CodeOfSlot(Slot));
    return "Slot " + std::to_string(Slot) + " \"" + SlotCharacter(Slot) + "\"" + Code;
}

std::string SizeText(const TFontDocument& Document) {
    const TLetter* Letter = Document.SelectedLetter();
    // "empty" is for a selected slot without a glyph; with no font or no slot the panel stays
    // blank.
    if (Letter == nullptr)
        return Document.Font.GlyphCount == 0 || Document.SelectedSlot < 0 ? "" : "empty";
    return std::to_string(Letter->Width) + " x " + std::to_string(Letter->Height);
}

std::string CellText(const TFontDocument& Document, TCell Cell) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return "Outside the glyph";
    // The mask keeps the index within the four levels: a code of 6 reads as level 2.
    return "Cell " + std::to_string(Cell.Column) + "," + std::to_string(Cell.Row) + ": " +
           LevelNames[Letter->Code(Cell.Column, Cell.Row) & 3];
}

// How many findings ff1 check has for the file, once; none for a clean or unreadable one.
int FileFindingsOf(const std::string& FileName) {
    if (FileName.empty())
        return 0;
    try {
        return static_cast<int>(FontFileProblems(FileName).size());
    } catch (const Exception&) {
        return 0;
    }
}

std::string CountText(int Count) {
    return std::to_string(Count) + (Count == 1 ? " finding" : " findings");
}

// The findings of ff1 check, and those of the design check after a warning sign, which leaves the
// bar room for its other panels.
std::string FindingsText(int OfFile, int OfDesign) {
    const std::string Design = OfDesign == 0 ? "" : "\u26A0 " + std::to_string(OfDesign);
    if (OfFile == 0)
        return Design;
    return "ff1 check: " + CountText(OfFile) + (Design.empty() ? "" : ", " + Design);
}

} // namespace

// The panels are listed in the order of TPanel, whose values pick the panel in SetText and Text.
// Bar is declared before View, so it exists before the first change can arrive.
TStatusLine::TStatusLine(TForm& Owner, const TFontDocument& Document)
    : Owner(Owner), Document(Document),
      Bar(Owner, {{"File", ""},
                  {"Slot", "Slot 127 \"\u2302\", code 126 (0x7E)"},
                  {"Size", "255 x 254"},
                  {"Range", "128 slots selected"},
                  {"Cell", "Cell -100,-100: silver"},
                  {"Zoom", "Zoom 64x"},
                  {"Findings", ""},
                  {"Reference", ""},
                  {"Note", "NAME-OF-A-FONT.ff1 changed on disk and was reloaded"}}),
      View(Document.Views.Add([this](const TFontChange& Change) { Show(Change); })) {
    ShowFont();
}

TStatusLine::~TStatusLine() {
    Document.Views.Remove(View);
    if (Design)
        Design->Remove(DesignView);
}

// Call it once at most: a second call would overwrite the handle that the destructor needs to end
// the first subscription.
void TStatusLine::CountDesignFindings(TDesignWatch& Watch) {
    Design = &Watch;
    DesignView = Watch.Add([this] { ShowFindings(); });
    ShowFindings();
}

void TStatusLine::ShowFindings() {
    Bar.SetText(Findings, FindingsText(FileFindings, Design ? Design->Check().Count() : 0));
}

void TStatusLine::Show(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Pointer:
        // Each window's bar tells of the cell pointed at in that window.
        if (Change.From == &Owner) {
            // A pointer change carries the cell as the left and top of its Cells.
            Pointed = TPointed{Change.Slot, Change.Cells.Left, Change.Cells.Top};
            ShowCell();
        }
        break;
    case TFontChange::TKind::Zoom:
        Bar.SetText(Zoom, "Zoom " + std::to_string(Change.Zoom) + "x");
        break;
    // An edit can set or clear the "*", and it ends the note.
    case TFontChange::TKind::History:
        Bar.SetText(File, FileText(Document));
        Bar.SetText(Note, "");
        break;
    case TFontChange::TKind::Discarded:
        break;
    case TFontChange::TKind::Note:
        Bar.SetText(Note, Change.Text);
        break;
    case TFontChange::TKind::CellSelection:
        break;
    // Other changes may alter the glyph, its size or the slot, so the level under the pointer is
    // read again too.
    default:
        ShowFont();
        ShowCell();
    }
}

void TStatusLine::ShowCell() {
    // Point at slot 5, then select slot 6: the cell is forgotten, and going back to 5 leaves the
    // panel blank until the pointer moves.
    if (Pointed && Pointed->Slot != Document.SelectedSlot)
        Pointed.reset();
    Bar.SetText(Cell, Pointed ? CellText(Document, {Pointed->Column, Pointed->Row}) : "");
}

void TStatusLine::ShowRange(int Count) {
    Bar.SetText(Range, Count > 1 ? std::to_string(Count) + " slots selected" : "");
}

void TStatusLine::ShowFont() {
    Bar.SetText(File, FileText(Document));
    Bar.SetText(Slot, SlotText(Document));
    Bar.SetText(Size, SizeText(Document));
    ShowRange(Document.RangeCount());
    // Only another file name leads to a new check, so edits, or a save under the same name, keep
    // the count.
    if (Document.FileName != CheckedFile) {
        CheckedFile = Document.FileName;
        FileFindings = FileFindingsOf(Document.FileName);
        ShowFindings();
    }
}
