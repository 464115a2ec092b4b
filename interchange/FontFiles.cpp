/*
 * Sends a font to the reader or writer of its form. FF_1 goes straight to LoadFont and SaveFont,
 * which take the file name. BDF and text pass through memory: the whole file is read before
 * parsing, and the whole output is built before the file is replaced, with the written bytes
 * compared on the way.
 */
#include "interchange/FontFiles.h"

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/BdfFormat.h"
#include "interchange/TextFormat.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// The file must hold exactly the bytes written, or the save is refused.
void CheckBytes(const std::string& Written, const std::string& Bytes, const std::string& FileName) {
    // Binary mode keeps line ends from being translated, which would make equal files differ. A
    // file that does not open reads as empty and so fails the comparison unless nothing was to be
    // written.
    std::ifstream In(Written, std::ios::binary);
    const std::string Read((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (Read != Bytes)
        throw EInOutError("Cannot save font \"" + ExpandFileName(FileName) +
                          "\". The written file did not read back as written.");
}

// The file's bytes, read through the layer's stream so that a file that cannot be read is refused
// with the system's reason.
std::string WholeFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead);
    std::string Bytes(static_cast<std::size_t>(Stream.Size()), '\0');
    // Cut to what was read, which may be less than the size asked for.
    Bytes.resize(Stream.Read(Bytes.data(), Bytes.size()));
    return Bytes;
}

} // namespace

std::optional<TFontFormat> FormatOfName(const std::string& FileName) {
    const std::string Extension = LoweredExtensionOf(FileName);
    for (const TFontFormat Format : {TFontFormat::Ff1, TFontFormat::Bdf, TFontFormat::Text})
        if (Extension == ExtensionOf(Format))
            return Format;
    return std::nullopt;
}

std::string LoweredExtensionOf(const std::string& FileName) {
    // Only the last extension counts: "big.old.BDF" gives ".bdf", and a name without one gives an
    // empty string, which matches no form.
    std::string Extension = std::filesystem::path(FileName).extension().string();
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char Character) { return std::tolower(Character); });
    return Extension;
}

std::string ExtensionOf(TFontFormat Format) {
    switch (Format) {
    case TFontFormat::Ff1:
        return ".ff1";
    case TFontFormat::Bdf:
        return ".bdf";
    case TFontFormat::Text:
        return ".txt";
    }
    return {};
}

Ttipofont1 ReadFontFile(const std::string& FileName, TFontFormat Format) {
    if (Format == TFontFormat::Ff1) {
        Ttipofont1 Font;
        LoadFont(FileName, Font);
        return Font;
    }
    std::istringstream In(WholeFile(FileName));
    return Format == TFontFormat::Bdf ? ReadBdf(In, FileName) : ReadText(In, FileName);
}

void WriteFontFile(const std::string& FileName, const Ttipofont1& Font, TFontFormat Format,
                   const std::string& Family) {
    if (Format == TFontFormat::Ff1) {
        SaveFont(FileName, Font);
        return;
    }
    // Should the writer raise, the file on disk has not been touched yet.
    std::ostringstream Out;
    if (Format == TFontFormat::Bdf)
        WriteBdf(Out, Font, Family);
    else
        WriteText(Out, Font);
    const std::string Bytes = Out.str();
    // The check is handed the name of the file just written, but its error names FileName, the one
    // the user knows.
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font",
                [&](const std::string& Written) { CheckBytes(Written, Bytes, FileName); });
}
