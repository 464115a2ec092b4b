#pragma once

// The program's state as the window's design names it. The edited font, its history, its file and
// the selected slot are the main document's, which every other window is given; the names here
// are the design's own and read into it. The second font, the editor's cell size and the flag of
// the second font are the designed window's alone.

#include "editor/document/FontDocument.h"

#include <cstdint>
#include <optional>
#include <string>

// The document of the font the window edits.
extern TFontDocument MainDocument;

extern Ttipofont1& MainFont;
extern Ttipofont1 SecondFont;
// The slot shown in the glyph editor; -1 when none is selected.
extern std::int32_t& SelectedGlyph;
// The size of one glyph editor cell, worked out by the editor's paint.
extern std::int32_t CellWidth;
extern std::int32_t CellHeight;
// The file MainFont was last loaded from.
extern std::string& FontFileName;
// That file as it was when the font was loaded from it or last saved to it; none without a file.
extern std::optional<TFileIdentity>& FontFileIdentity;
extern bool SecondFontLoaded;
// Every change the window makes to MainFont, to take back and make again.
extern TEditHistory& EditHistory;

// Notes FontFileName's identity as it is now: the font stands as that file holds it.
void RememberFontFile();

// The selected glyph, or nullptr when no slot is selected or the slot is empty.
TLetter* SelectedLetter();

// Sets the program's state as it is when the program starts, before the window is created.
void ResetProgramState();
