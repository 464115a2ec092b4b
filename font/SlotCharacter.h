#pragma once

#include <string>

// The character a slot holds: the code page 850 character of OEM code slot - 1, as UTF-8, or "-"
// for slot 0 and the control codes.
std::string SlotCharacter(int Slot);
