/*
 * Wraps a font already in its slots with the report of its reading.
 */
#include "interchange/kit/ImportedFont.h"

#include <algorithm>

TImported WholeImport(Ttipofont1 Font) {
    TImported Read{std::move(Font), {}};
    Read.Report.Mapping = "slot by slot";
    // Counted in Read.Font, as Font has been moved from.
    Read.Report.Placed =
        static_cast<int>(std::count_if(Read.Font.Letters.begin(), Read.Font.Letters.end(),
                                       [](const TLetter& Letter) { return Letter.Present; }));
    return Read;
}
