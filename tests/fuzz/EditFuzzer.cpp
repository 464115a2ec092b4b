// One fuzz input is a sequence of the window's edit commands (glyph and font commands, strokes,
// imports, undo and redo) played on a small font: after every command the font must be consistent,
// and taking back every step must give back the font as it was.

#include "edit/FontChanges.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/EditSequences.h"

#include <cstdio>

namespace {

// Slot 3 of 2 x 2 and slot 5 of 1 x 2, two rows high.
Ttipofont1 StartFont() {
    Ttipofont1 Font = EmptyFont(2);
    Font.Letters[3] = {{1, 2, 3, 1}, 2, 2, true};
    Font.Letters[5] = {{2, 2}, 1, 2, true};
    Font.Widths[3] = 2;
    Font.Widths[5] = 1;
    Font.MaxWidth = 2;
    return Font;
}

// Slots 5, 9 and 12, three rows high: the font glyphs are imported from.
Ttipofont1 OtherFont() {
    Ttipofont1 Font = EmptyFont(3);
    Font.Letters[5] = {{3, 3, 3}, 1, 3, true};
    Font.Letters[9] = {{2, 2, 2, 2, 1, 1}, 2, 3, true};
    Font.Letters[12] = {{1, 2, 3, 0, 0, 0, 3, 2, 1}, 3, 3, true};
    Font.Widths[5] = 1;
    Font.Widths[9] = 2;
    Font.Widths[12] = 3;
    Font.MaxWidth = 3;
    return Font;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(Consistent(StartFont()) && Consistent(OtherFont()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const Ttipofont1 Other = OtherFont();
    Ttipofont1 Font = StartFont();
    TEditHistory History(Font);
    const std::string Broken = PlayEditCommands(Data, Size, Font, History, Other);
    if (!Broken.empty())
        std::fprintf(stderr, "%s\n", Broken.c_str());
    FUZZ_CHECK(Broken.empty());
    return 0;
}
