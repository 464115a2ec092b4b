#include "editor/window/ProgramState.h"

Ttipofont1 MainFont;
Ttipofont1 SecondFont;
std::int32_t SelectedGlyph = 0;
std::int32_t CellWidth = 0;
std::int32_t CellHeight = 0;
std::string FontFileName;
std::optional<TFileIdentity> FontFileIdentity;
bool SecondFontLoaded = false;
TEditHistory EditHistory(MainFont);
int LetterSpacing = 0;

void RememberFontFile() {
    FontFileIdentity = FontFileName.empty() ? std::nullopt : FileIdentityOf(FontFileName);
}

TLetter* SelectedLetter() {
    if (SelectedGlyph < 0 || SelectedGlyph >= GlyphSlots)
        return nullptr;
    TLetter& Letter = MainFont.Letters[SelectedGlyph];
    return Letter.Present ? &Letter : nullptr;
}

void ResetProgramState() {
    MainFont = {};
    SecondFont = {};
    SelectedGlyph = 0;
    CellWidth = 0;
    CellHeight = 0;
    FontFileName.clear();
    FontFileIdentity.reset();
    SecondFontLoaded = false;
    EditHistory.Clear();
    LetterSpacing = 0;
}
