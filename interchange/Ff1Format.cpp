/*
 * Passes the reading and writing of .ff1 files straight to LoadFont and SaveFont, and offers both
 * through the one format object that Ff1FileFormat returns.
 */
#include "interchange/Ff1Format.h"

#include "font/FontReader.h"
#include "font/FontWriter.h"

namespace {

Ttipofont1 ReadFf1File(const std::string& FileName) {
    Ttipofont1 Font;
    LoadFont(FileName, Font);
    return Font;
}

// Takes the target options only to fit the signature of Write; none of them changes what is saved.
void WriteFf1File(const std::string& FileName, const Ttipofont1& Font, const TTargetOptions&) {
    SaveFont(FileName, Font);
}

} // namespace

const TFileFormat& Ff1FileFormat() {
    static const TFileFormat Format{.Name = "ff1",
                                    .Kind = "FF_1",
                                    .Caption = "FF_1 font",
                                    .Extensions = {".ff1"},
                                    .Read = ReadFf1File,
                                    .Write = WriteFf1File};
    return Format;
}
