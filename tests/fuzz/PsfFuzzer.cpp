// One fuzz input is one console font the user might open, plain or compressed. It is either
// refused with a font error, or read into a font that FF_1 can hold, which exports to PSF2 and
// reads back with the same glyphs as ink.

#include "font/FontError.h"
#include "font/FontRecord.h"
#include "interchange/formats/psf/PsfFormat.h"
#include "interchange/kit/Gunzip.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/HoldableFont.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    Ttipofont1 Font;
    try {
        Font =
            ReadPsf(IsGzip(Bytes) ? Gunzipped(Bytes, "input.psf.gz") : Bytes, "input.psf", {}).Font;
    } catch (const EFontError&) {
        return 0;
    }
    CheckHoldable(Font);
    if (RowsOf(Font) == 0)
        return 0;
    const Ttipofont1 Again =
        ReadPsf(Psf2Bytes(Font, TInkRule{1, {false, true, true, true}}), "again.psf", {}).Font;
    CheckHoldable(Again);
    for (int Slot = 2; Slot < GlyphSlots; ++Slot)
        FUZZ_CHECK(Again.Letters[Slot].Present == Font.Letters[Slot].Present);
    return 0;
}
