/*
 * Escapes in a single pass, so an added backslash is never itself escaped: a"b becomes "a\"b".
 */
#include "interchange/kit/QuotedText.h"

std::string QuotedText(const std::string& Text) {
    std::string Quoted = "\"";
    for (const char Character : Text) {
        if (Character == '"' || Character == '\\')
            Quoted += '\\';
        Quoted += Character;
    }
    return Quoted + "\"";
}
