#include "editor/views/StatusLine.h"

#include "check/FontCheck.h"
#include "editor/window/ProgramState.h"
#include "font/SlotCharacter.h"
#include "platform/Exception.h"

#include <cstdio>
#include <filesystem>

namespace {

std::string FileText() {
    const std::string Name =
        FontFileName.empty() ? "untitled" : std::filesystem::path(FontFileName).filename().string();
    return Name + (EditHistory.Modified() ? "*" : "");
}

std::string SlotText() {
    if (MainFont.GlyphCount == 0 || SelectedGlyph < 0 || SelectedGlyph >= GlyphSlots)
        return "No slot selected";
    if (SelectedGlyph == 0)
        return "Slot 0, no character";
    char Code[40];
    std::snprintf(Code, sizeof Code, ", code %d (0x%02X)", CodeOfSlot(SelectedGlyph),
                  CodeOfSlot(SelectedGlyph));
    return "Slot " + std::to_string(SelectedGlyph) + " \"" + SlotCharacter(SelectedGlyph) + "\"" +
           Code;
}

std::string SizeText() {
    const TLetter* Letter = SelectedLetter();
    if (Letter == nullptr)
        return MainFont.GlyphCount == 0 || SelectedGlyph < 0 ? "" : "empty";
    return std::to_string(Letter->Width) + " x " + std::to_string(Letter->Height);
}

std::string CellText(int Column, int Row) {
    const TLetter* Letter = SelectedLetter();
    if (Letter == nullptr || Column < 0 || Column >= Letter->Width || Row < 0 ||
        Row >= Letter->Height)
        return "Outside the glyph";
    return "Cell " + std::to_string(Column) + "," + std::to_string(Row) + ": " +
           LevelNames[Letter->Code(Column, Row) & 3];
}

// How many findings ff1 check has for the file, once; nothing for a clean or unreadable one.
std::string FindingsText(const std::string& FileName) {
    if (FileName.empty())
        return "";
    try {
        const std::size_t Count = FontFileProblems(FileName).size();
        if (Count == 0)
            return "";
        return "ff1 check: " + std::to_string(Count) + (Count == 1 ? " finding" : " findings");
    } catch (const Exception&) {
        return "";
    }
}

} // namespace

TStatusLine::TStatusLine(TForm& Owner)
    : Owner(Owner), Bar(Owner, {{"File", ""},
                                {"Slot", "Slot 127 \"\u2302\", code 126 (0x7E)"},
                                {"Size", "255 x 254"},
                                {"Range", "128 slots selected"},
                                {"Cell", "Cell -100,-100: silver"},
                                {"Zoom", "Zoom 64x"},
                                {"Findings", ""},
                                {"Note", "NAME-OF-A-FONT.ff1 changed on disk and was reloaded"}}),
      View(FontViews.Add([this](const TFontChange& Change) { Show(Change); })) {
    ShowFont();
}

TStatusLine::~TStatusLine() {
    FontViews.Remove(View);
}

void TStatusLine::Show(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Pointer:
        // Each window's bar tells of the cell pointed at in that window.
        if (Change.From == &Owner) {
            Pointed = TPointed{Change.Slot, Change.Cells.Left, Change.Cells.Top};
            ShowCell();
        }
        break;
    case TFontChange::TKind::Zoom:
        Bar.SetText(Zoom, "Zoom " + std::to_string(Change.Zoom) + "x");
        break;
    case TFontChange::TKind::History:
        Bar.SetText(File, FileText());
        Bar.SetText(Note, "");
        break;
    default:
        ShowFont();
        ShowCell();
    }
}

void TStatusLine::ShowCell() {
    if (Pointed && Pointed->Slot != SelectedGlyph)
        Pointed.reset();
    Bar.SetText(Cell, Pointed ? CellText(Pointed->Column, Pointed->Row) : "");
}

void TStatusLine::ShowRange(int Count) {
    Bar.SetText(Range, Count > 1 ? std::to_string(Count) + " slots selected" : "");
}

void TStatusLine::ShowFont() {
    Bar.SetText(File, FileText());
    Bar.SetText(Slot, SlotText());
    Bar.SetText(Size, SizeText());
    ShowRange(MainDocument.RangeCount());
    if (FontFileName != CheckedFile) {
        CheckedFile = FontFileName;
        Bar.SetText(Findings, FindingsText(FontFileName));
    }
}
