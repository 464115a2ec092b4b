/*
 * Gives a slot's character as UTF-8: slot 66 is code 65, "A"; slot 0 and control codes give "-".
 */
#include "platform/CodePages.h"
#include "tools/ff1/Commands.h"

std::string SlotCharacter(int Slot) {
    const int Code = Slot - 1;
    if (Code < 0x20 || Code == 0x7F)
        return "-";
    return Utf8Of(OemCharToUnicode(static_cast<std::uint8_t>(Code)));
}
