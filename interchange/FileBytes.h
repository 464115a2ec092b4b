#pragma once

// The files of the formats that are read and written as bytes whole: read through the layer's
// stream, and written beside the target and read back before they replace it.

#include <string>

// The file's bytes. Raises EFOpenError, with the system's reason, when it cannot be read.
std::string WholeFile(const std::string& FileName);

// Writes Bytes as the named font file as ReplaceFile does, refusing a file that does not read back
// as written.
void ReplaceWithBytes(const std::string& FileName, const std::string& Bytes);
