#pragma once

// What the options of the interchange share, those of a font written (ExportOptions.h) and those
// of a font read (ImportOptions.h): the kinds of value an option takes, its words, and where ff1's
// help says what it does.

#include <string>
#include <vector>

enum class TOptionKind {
    // A whole number from Least to Most: "--spacing 2".
    Number,
    // One of its words: "--scan pages".
    Word,
    // Given or not, without a value: "--cell".
    Flag,
    // Several flags, each switching a part of one choice on: "--width-table", "--offset-table".
    Flags,
    // Brightness levels joined by commas: "--ink grey,white".
    Levels,
    // Any text: "--name my_font".
    Text,
    // Two codes from Least to Most joined by a dash: "--range 32-126".
    Codes,
    // One of the presets of the formats that take it: "--preset glcd".
    Preset,
    // Three rising numbers from Least to Most joined by commas: "--levels 43,128,213".
    Bounds,
    // Two whole numbers from Least to Most joined by an x, a width and a height: "--grid 8x12".
    Size,
};

// A word an option takes, what a refusal of another word says it stands for ("white, its alpha by
// brightness"), what a dialog calls it, and the value it stands for (-1: its place among the
// words). For a flag, its words are its captions when off and when on.
struct TOptionWord {
    std::string Word;
    std::string Caption = {};
    std::string Says = {};
    int Value = -1;
};

// Where ff1's help tells what an option does: with its formats (each format's paragraph says it,
// and the option has no sentence of its own), as what its value's word stands for (a clause: "N
// is the rows below the baseline ..."), as a sentence of the paragraph on the options its formats
// share, or as a paragraph of its own.
enum class THelpPlace { WithItsFormats, Word, Sentence, Paragraph };

// The words joined for a sentence, the last by Conjunction: "rows, pages or columns".
std::string JoinedForASentence(const std::vector<std::string>& Words,
                               const std::string& Conjunction);

// Text as a whole number from Least to Most into Number; false, leaving it, for anything else.
bool ReadWholeNumber(const std::string& Text, int Least, int Most, int& Number);

// The value Text stands for among Words (its Value, or its place), or -1 for none of them.
int ValueOfWord(const std::vector<TOptionWord>& Words, const std::string& Text);
// The place among Words of the word that stands for Value, or -1.
int PlaceOfValue(const std::vector<TOptionWord>& Words, int Value);

// What an option of words takes, for its refusal: "alpha (white, its alpha by brightness) or font
// (the font's own colours)".
std::string WordsTaken(const std::vector<TOptionWord>& Words);
// The words as a usage line shows the value: "rows|pages|columns".
std::string WordsInUsage(const std::vector<TOptionWord>& Words);
