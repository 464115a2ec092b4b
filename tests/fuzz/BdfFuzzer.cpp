// One fuzz input is one BDF file the user might import. It is either refused with a font error,
// or read into a font that FF_1 can hold, which exports to BDF and reads back unchanged.

#include "font/FontError.h"
#include "font/FontRecord.h"
#include "interchange/formats/bdf/BdfFormat.h"
#include "interchange/kit/FreeTypeFonts.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/HoldableFont.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    Ttipofont1 Font;
    try {
        Font = ReadBytesWithFreeType(std::string(reinterpret_cast<const char*>(Data), Size),
                                     "input.bdf", {})
                   .Font;
    } catch (const EFontError&) {
        return 0;
    }
    CheckHoldable(Font);
    FUZZ_CHECK(ReadBytesWithFreeType(BdfText(Font, "fuzz"), "again.bdf", {}).Font == Font);
    return 0;
}
