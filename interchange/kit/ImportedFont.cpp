#include "interchange/kit/ImportedFont.h"

#include <algorithm>
#include <charconv>

std::string LevelBoundsText(const std::array<int, 3>& Bounds) {
    return std::to_string(Bounds[0]) + "," + std::to_string(Bounds[1]) + "," +
           std::to_string(Bounds[2]);
}

bool ReadLevelBounds(const std::string& Text, std::array<int, 3>& Bounds) {
    std::array<int, 3> Read{};
    const char* At = Text.data();
    const char* End = Text.data() + Text.size();
    for (std::size_t Index = 0; Index < Read.size(); ++Index) {
        const auto [Next, Error] = std::from_chars(At, End, Read[Index]);
        const bool Last = Index + 1 == Read.size();
        if (Error != std::errc() || Read[Index] < 1 || Read[Index] > 255 ||
            (Index > 0 && Read[Index] <= Read[Index - 1]) || (Last ? Next != End : *Next != ','))
            return false;
        At = Next + 1;
    }
    Bounds = Read;
    return true;
}

TImported WholeImport(Ttipofont1 Font) {
    TImported Read{std::move(Font), {}};
    Read.Report.Mapping = "slot by slot";
    Read.Report.Placed =
        static_cast<int>(std::count_if(Read.Font.Letters.begin(), Read.Font.Letters.end(),
                                       [](const TLetter& Letter) { return Letter.Present; }));
    return Read;
}
