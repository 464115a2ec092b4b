#pragma once

// The program's state, shared by every handler of the window and by the views beside it.

#include "edit/EditHistory.h"
#include "font/FileIdentity.h"
#include "font/FontRecord.h"

#include <cstdint>
#include <optional>
#include <string>

extern Ttipofont1 MainFont;
extern Ttipofont1 SecondFont;
// The slot shown in the glyph editor; -1 when none is selected.
extern std::int32_t SelectedGlyph;
// The size of one glyph editor cell, worked out by the editor's paint.
extern std::int32_t CellWidth;
extern std::int32_t CellHeight;
// The file MainFont was last loaded from.
extern std::string FontFileName;
// That file as it was when the font was loaded from it or last saved to it; none without a file.
extern std::optional<TFileIdentity> FontFileIdentity;
extern bool SecondFontLoaded;
// Every change the window makes to MainFont, to take back and make again.
extern TEditHistory EditHistory;
// The empty columns after each glyph when the font sets a line of text: in the text preview and
// in every export, so that the preview shows what the device will. 0 by default: each glyph
// advances by its width.
extern int LetterSpacing;

// Notes FontFileName's identity as it is now: the font stands as that file holds it.
void RememberFontFile();

// The selected glyph, or nullptr when no slot is selected or the slot is empty.
TLetter* SelectedLetter();

// Sets the program's state as it is when the program starts, before the window is created.
void ResetProgramState();
