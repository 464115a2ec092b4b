#pragma once

// The C names of exported fonts: a font's name becomes the identifiers of a C or C++ file (the
// font itself, its arrays, the macro that switches it on), which must compile beside the headers
// the file includes.

#include <optional>
#include <string>

// Why Name cannot name a font in the C and C++ files the exports write (a sentence that ends with
// a full stop), or nothing when it can: it must be an identifier, no keyword of C or C++, none of
// the names the files or their headers declare, and its capitals no macro of those headers.
std::optional<std::string> ReasonNotACName(const std::string& Name);
