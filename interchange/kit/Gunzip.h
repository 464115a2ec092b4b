#pragma once

// Files compressed with gzip, as the console's fonts are shipped (.psf.gz): read, and written
// where a name says so.

#include <string>

bool IsGzip(const std::string& Bytes);

// The bytes inflated. Raises EFontError naming Name when they are not whole gzip data or inflate
// to more than any font holds.
std::string Gunzipped(const std::string& Bytes, const std::string& Name);

// Whether the file's name ends in ".gz", in any case, so that what reads it inflates it first.
bool NamesGzip(const std::string& FileName);

// The bytes compressed as gzip writes them at its best, with no name or time in the header, so
// that the same bytes always give the same file.
std::string Gzipped(const std::string& Bytes);
