#include "interchange/kit/FileFormat.h"

#include <algorithm>

std::optional<std::string> RefusalOf(const TFileFormat& Format, const Ttipofont1& Font,
                                     const TTargetOptions& Options) {
    return Format.Refusal ? Format.Refusal(Font, Options) : std::nullopt;
}

bool ReadsDeeperPixels(const TFileFormat& Format) {
    return std::any_of(Format.ReadBits.begin(), Format.ReadBits.end(),
                       [](int Bits) { return Bits > 2; });
}

bool ReadsOneBitPixels(const TFileFormat& Format) {
    return std::find(Format.ReadBits.begin(), Format.ReadBits.end(), 1) != Format.ReadBits.end();
}
