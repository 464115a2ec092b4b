#pragma once

// The FF_1 reader.

#include "font/FontRecord.h"

#include <cstdint>
#include <string>

// Fills Font from the named FF_1 file. Raises EFOpenError when the file cannot be opened and
// EFontError when it is too short to hold the header; Font is then unchanged.
void LoadFont(const std::string& FileName, Ttipofont1& Font);

// Reads only the header of the named FF_1 file into Fields' Height, MaxWidth, Widths and Offsets,
// as the file holds them, and returns the file's size. Raises as LoadFont does.
std::int64_t ReadFontHeader(const std::string& FileName, TFontFields& Fields);
