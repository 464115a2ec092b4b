#pragma once

// A recovery file: the edited font with its unsaved edits, as the editor holds it, and what it
// needs to carry on where it stopped: the font's own file and that file's identity when the font
// was opened from it or last saved to it, and when the font last changed.
//
// The file starts with the line "Tessolvane recovery 1", then the length of what follows and its
// digest (each 8 bytes, little-endian), then the record: every field of the font and every slot,
// its codes packed four to a byte as FF_1 packs them. A file cut short, or changed by anything
// but the editor, fails the length or the digest and is refused whole.

#include "font/FileIdentity.h"
#include "font/FontRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TRecoveryRecord {
    Ttipofont1 Font;
    // The font's FF_1 file as an absolute name; empty for a font that has none yet.
    std::string FileName;
    std::optional<TFileIdentity> FileIdentity;
    // When the font last changed, in seconds since 1970 (UTC).
    std::int64_t ChangedAt = 0;

    bool operator==(const TRecoveryRecord&) const = default;
};

std::vector<std::uint8_t> RecoveryBytes(const TRecoveryRecord& Record);

// Raises EFontError naming Name and what is wrong for bytes that are no whole recovery record.
TRecoveryRecord ReadRecoveryBytes(const std::vector<std::uint8_t>& Bytes, const std::string& Name);

// Writes the record as the named file with the safe writer: a failure leaves the file that was
// there as it was. Raises as ReplaceFile does.
void WriteRecoveryFile(const std::string& FileName, const TRecoveryRecord& Record);

// Raises EFOpenError when the file cannot be opened and EFontError when it holds no whole record.
TRecoveryRecord ReadRecoveryFile(const std::string& FileName);
