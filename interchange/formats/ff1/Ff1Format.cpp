/*
 * Connects the editor's own font form to the common format interface: reading loads a file into a
 * new font and passes it on as a whole import, and writing saves the font as it stands. Neither
 * uses the options it is given.
 */
#include "interchange/formats/ff1/Ff1Format.h"

#include "font/FontReader.h"
#include "font/FontWriter.h"

#include <utility>

namespace {

TImported ReadFf1File(const std::string& FileName, const TImportOptions&) {
    Ttipofont1 Font;
    LoadFont(FileName, Font);
    return WholeImport(std::move(Font));
}

void WriteFf1File(const std::string& FileName, const Ttipofont1& Font, const TTargetOptions&) {
    SaveFont(FileName, Font);
}

} // namespace

const TFileFormat& Ff1FileFormat() {
    static const TFileFormat Format{.Name = "ff1",
                                    .Kind = "FF_1",
                                    .Caption = "FF_1 font",
                                    .Extensions = {".ff1"},
                                    .ReadsWhole = true,
                                    .Read = ReadFf1File,
                                    .Write = WriteFf1File};
    return Format;
}
