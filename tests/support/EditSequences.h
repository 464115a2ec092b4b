#pragma once

// Plays a sequence of the window's edit commands, read from bytes, on a font through its edit
// history: for the property test, which feeds it random bytes, and the fuzz target.

#include "edit/EditHistory.h"

#include <cstddef>
#include <cstdint>
#include <string>

// At most this many commands are played, so that the history never has to let a step go and
// every step can be taken back.
constexpr int MostCommandsPlayed = 48;

// Plays the commands; Other is the font glyphs are imported from. Returns the first invariant a
// command broke, or an empty text when the font stayed consistent after every command and, once
// every step was taken back, came back exactly as it was before the first.
std::string PlayEditCommands(const std::uint8_t* Data, std::size_t Size, Ttipofont1& Font,
                             TEditHistory& History, const Ttipofont1& Other);
