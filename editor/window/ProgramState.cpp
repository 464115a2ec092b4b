/*
 * Binds the design's names to the main document's fields and holds the window's own state beside
 * them.
 */
#include "editor/window/ProgramState.h"

// Defined first, because the references below bind to its members.
TFontDocument MainDocument;

Ttipofont1& MainFont = MainDocument.Font;
Ttipofont1 SecondFont;
std::int32_t& SelectedGlyph = MainDocument.SelectedSlot;
std::int32_t CellWidth = 0;
std::int32_t CellHeight = 0;
std::string& FontFileName = MainDocument.FileName;
std::optional<TFileIdentity>& FontFileIdentity = MainDocument.FileIdentity;
bool SecondFontLoaded = false;
TEditHistory& EditHistory = MainDocument.History;

void RememberFontFile() {
    MainDocument.RememberFile();
}

TLetter* SelectedLetter() {
    return MainDocument.SelectedLetter();
}

void ResetProgramState() {
    MainDocument.Reset();
    SecondFont = {};
    // Zero makes the editor's mouse handlers ignore the box until a paint sets the cell size.
    CellWidth = 0;
    CellHeight = 0;
    SecondFontLoaded = false;
}
