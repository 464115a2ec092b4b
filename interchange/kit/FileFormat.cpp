#include "interchange/kit/FileFormat.h"

#include <algorithm>

bool Takes(const TFileFormat& Format, const TExportOption& Option) {
    return std::find(Format.Options.begin(), Format.Options.end(), &Option) != Format.Options.end();
}

bool Takes(const TFileFormat& Format, const TImportOption& Option) {
    return std::find(Format.ReadOptions.begin(), Format.ReadOptions.end(), &Option) !=
           Format.ReadOptions.end();
}

std::optional<std::string> RefusalOf(const TFileFormat& Format, const Ttipofont1& Font,
                                     const TTargetOptions& Options) {
    return Format.Refusal ? Format.Refusal(Font, Options) : std::nullopt;
}
