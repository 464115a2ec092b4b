/*
 * Builds a JSON string in one pass over the bytes of the text; a tab, for one, becomes a backslash
 * and u0009.
 */
#include "tools/ff1/JsonText.h"

#include <cstdio>

std::string JsonString(const std::string& Text) {
    std::string Quoted = "\"";
    // The test for control characters casts to unsigned, since UTF-8 bytes from 0x80 up may be
    // negative as char and would count as below 0x20.
    for (const char Character : Text) {
        if (Character == '"' || Character == '\\') {
            Quoted += '\\';
            Quoted += Character;
        } else if (static_cast<unsigned char>(Character) < 0x20) {
            // Backslash, u, four digits and the terminator take 7 of the 8.
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", Character);
            Quoted += Escape;
        } else {
            Quoted += Character;
        }
    }
    return Quoted + "\"";
}
