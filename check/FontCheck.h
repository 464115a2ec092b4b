#pragma once

// What in an FF_1 file would surprise the editor's user: a file too short to be a font, bitmaps
// that start inside the header, run past the end of the file or overlap without being the same, a
// glyph height of 0 or 255, and sizes past the editor's size boxes. ff1 check prints them, and the
// editor counts them for a font it opens.

#include <string>
#include <vector>

struct TFontProblem {
    // The slot it is about (the lower of two that overlap), or -1 for the whole file or many slots.
    int Slot;
    // The slots it concerns, ascending; none for the whole file.
    std::vector<int> Slots;
    // A short name of its kind ("bitmap-past-end").
    std::string Kind;
    // A sentence for the user, without the file's name.
    std::string Message;
};

// The file's problems, a file that is most likely no FF_1 font said first, and a problem found on
// three slots or more told once for all of them. Raises the file's exception when it cannot be
// read.
std::vector<TFontProblem> FontFileProblems(const std::string& FileName);
