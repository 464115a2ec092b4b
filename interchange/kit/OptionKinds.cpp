/*
 * Reads and words the values that options share. A word's value is its own Value or, when that is
 * negative, its place in the list; ValueOfWord and PlaceOfValue must keep to the same rule to stay
 * each other's inverse.
 */
#include "interchange/kit/OptionKinds.h"

#include <charconv>

// One word stands alone, two become "a or b", and no comma precedes the conjunction.
std::string JoinedForASentence(const std::vector<std::string>& Words,
                               const std::string& Conjunction) {
    std::string Text;
    for (std::size_t Index = 0; Index < Words.size(); ++Index)
        Text += (Index == 0                  ? ""
                 : Index + 1 == Words.size() ? " " + Conjunction + " "
                                             : ", ") +
                Words[Index];
    return Text;
}

bool ReadWholeNumber(const std::string& Text, int Least, int Most, int& Number) {
    int Read = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Read);
    // from_chars stops at the first character that is no digit, so "12px" parses as 12 and only
    // the End test refuses it. Empty and overflowing text set Error.
    if (Error != std::errc() || End != Text.data() + Text.size() || Read < Least || Read > Most)
        return false;
    Number = Read;
    return true;
}

int ValueOfWord(const std::vector<TOptionWord>& Words, const std::string& Text) {
    for (std::size_t Index = 0; Index < Words.size(); ++Index)
        if (Words[Index].Word == Text)
            return Words[Index].Value >= 0 ? Words[Index].Value : static_cast<int>(Index);
    return -1;
}

int PlaceOfValue(const std::vector<TOptionWord>& Words, int Value) {
    for (std::size_t Index = 0; Index < Words.size(); ++Index)
        if ((Words[Index].Value >= 0 ? Words[Index].Value : static_cast<int>(Index)) == Value)
            return static_cast<int>(Index);
    return -1;
}

std::string WordsTaken(const std::vector<TOptionWord>& Words) {
    std::vector<std::string> Each;
    for (const TOptionWord& Word : Words)
        Each.push_back(Word.Says.empty() ? Word.Word : Word.Word + " (" + Word.Says + ")");
    return JoinedForASentence(Each, "or");
}

std::string WordsInUsage(const std::vector<TOptionWord>& Words) {
    std::string Text;
    for (const TOptionWord& Word : Words)
        Text += (Text.empty() ? "" : "|") + Word.Word;
    return Text;
}
