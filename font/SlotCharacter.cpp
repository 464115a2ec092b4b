/*
 * Turns a slot number into printable text, testing the code's range before narrowing it to a byte.
 */
#include "font/SlotCharacter.h"

#include "font/FontRecord.h"
#include "platform/CodePages.h"

std::string SlotCharacter(int Slot) {
    const int Code = CodeOfSlot(Slot);
    if (Code < 0x20 || Code == 0x7F)
        return "-";
    return Utf8Of(OemCharToUnicode(static_cast<std::uint8_t>(Code)));
}
