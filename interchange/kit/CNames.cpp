/*
 * Decides whether a font's name can stand as an identifier in exported C or C++ source.
 * ReasonNotACName puts the name through its tests in turn (the shape of an identifier, keywords,
 * names already taken, macros of the headers), and the first one that refuses gives the sentence
 * returned. The helpers before it each answer one of those questions and keep no state that
 * changes.
 */
#include "interchange/kit/CNames.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>
#include <string_view>

namespace {

// The keywords of C (to C23) and C++ (to C++20), and the alternative spellings of operators.
constexpr std::string_view Keywords[] = {
    "_Alignas",
    "_Alignof",
    "_Atomic",
    "_BitInt",
    "_Bool",
    "_Complex",
    "_Decimal128",
    "_Decimal32",
    "_Decimal64",
    "_Generic",
    "_Imaginary",
    "_Noreturn",
    "_Static_assert",
    "_Thread_local",
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char16_t",
    "char32_t",
    "char8_t",
    "class",
    "co_await",
    "co_return",
    "co_yield",
    "compl",
    "concept",
    "const",
    "const_cast",
    "consteval",
    "constexpr",
    "constinit",
    "continue",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "import",
    "inline",
    "int",
    "long",
    "module",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "restrict",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "typeof",
    "typeof_unqual",
    "union",
    "unsigned",
    "using",
};

// What the files declare themselves, beside the font, and what their headers declare.
constexpr std::string_view WritersNames[] = {
    "glyph_bitmap", "glyph_dsc", "unicode_list_0", "cmaps",         "cache", "font_dsc",
    "GFXfont",      "GFXglyph",  "PROGMEM",        "pgm_read_byte", "main",  "offsetof",
};

// The empty test comes first, so Name[0] is a real character. The casts are needed because isdigit
// and isalnum are undefined for negative values other than EOF, which a plain char above 127 can
// be. "_a1" passes; "1a" and "a-b" do not.
bool IsIdentifier(const std::string& Name) {
    return !Name.empty() && !std::isdigit(static_cast<unsigned char>(Name[0])) &&
           std::all_of(Name.begin(), Name.end(), [](char Character) {
               return std::isalnum(static_cast<unsigned char>(Character)) || Character == '_';
           });
}

std::string Capitals(const std::string& Name) {
    std::string Upper = Name;
    for (char& Character : Upper)
        Character = static_cast<char>(std::toupper(static_cast<unsigned char>(Character)));
    return Upper;
}

// The macros of the headers an exported font includes: NULL, <stdint.h>'s limits and constants,
// and LVGL's own, which all begin with LV_ or LVGL_.
bool IsHeadersMacro(const std::string& Upper) {
    // Static, so the pattern is compiled once. regex_match wants the whole name to fit:
    // UINT_FAST16_MAX matches, MY_INT8_MAX does not.
    static const std::regex StdintMacro(
        "(U?INT(8|16|32|64|_LEAST(8|16|32|64)|_FAST(8|16|32|64)|PTR|MAX)|SIZE|PTRDIFF|WCHAR|WINT|"
        "SIG_ATOMIC)_(MIN|MAX|C)");
    return Upper == "NULL" || Upper.starts_with("LV_") || Upper.starts_with("LVGL_") ||
           std::regex_match(Upper, StdintMacro);
}

// Compares by content and by case, so "Int" is not taken for the keyword "int".
bool OneOf(const auto& Names, const std::string& Name) {
    return std::find(std::begin(Names), std::end(Names), Name) != std::end(Names);
}

} // namespace

std::optional<std::string> ReasonNotACName(const std::string& Name) {
    const std::string Quoted = "\"" + Name + "\"";
    if (!IsIdentifier(Name))
        return Quoted + " is no C name: use letters, digits and _, not starting with a digit.";
    if (OneOf(Keywords, Name))
        return Quoted + " is a keyword of C or C++.";
    // Types end in _t in <stdint.h>, in LVGL and in POSIX, which reserves the ending.
    if (OneOf(WritersNames, Name) || Name.ends_with("_t") || Name.starts_with("lv_"))
        return Quoted + " is a name the exported file or its headers use already.";
    // A name can pass every test above and still fail here, since it also becomes a macro in
    // capitals: "size_max" is a free identifier, but SIZE_MAX is taken.
    if (IsHeadersMacro(Capitals(Name)))
        return Quoted + " in capitals, " + Capitals(Name) +
               ", is a macro of the headers the exported file includes.";
    return std::nullopt;
}
