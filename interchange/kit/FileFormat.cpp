/*
 * Answers questions about a format's row: which options it takes, what they start from and why it
 * refuses a font. Options are matched by address, so a lookup needs the very object the row points
 * to, not a copy of it.
 */
#include "interchange/kit/FileFormat.h"

#include <algorithm>

bool Takes(const TFileFormat& Format, const TExportOption& Option) {
    return std::find(Format.Options.begin(), Format.Options.end(), &Option) != Format.Options.end();
}

bool Takes(const TFileFormat& Format, const TImportOption& Option) {
    return std::find(Format.ReadOptions.begin(), Format.ReadOptions.end(), &Option) !=
           Format.ReadOptions.end();
}

int DefaultOf(const TFileFormat& Format, const TExportOption& Option) {
    for (const TOptionDefault& Default : Format.Defaults)
        if (Default.Option == &Option)
            return Default.Value;
    // A format stores its first depth unless told another.
    if (&Option == BitsOption() && !Format.Bits.empty())
        return Format.Bits.front();
    // Number points to a member of TTargetOptions, so a fresh object holds the table's default
    // there.
    return TTargetOptions{}.*Option.Number;
}

TTargetOptions DefaultOptionsOf(const TFileFormat& Format) {
    TTargetOptions Options;
    // Bits needs its own step, since its default may come from the row's list of depths, which the
    // loop does not look at.
    Options.Bits = DefaultOf(Format, *BitsOption());
    for (const TOptionDefault& Default : Format.Defaults)
        Options.*Default.Option->Number = Default.Value;
    return Options;
}

std::optional<std::string> RefusalOf(const TFileFormat& Format, const Ttipofont1& Font,
                                     const TTargetOptions& Options) {
    return Format.Refusal ? Format.Refusal(Font, Options) : std::nullopt;
}
