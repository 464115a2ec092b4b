#pragma once

// Files compressed with gzip, as the console's fonts are shipped (.psf.gz).

#include <string>

bool IsGzip(const std::string& Bytes);

// The bytes inflated. Raises EFontError naming Name when they are not whole gzip data or inflate
// to more than any font holds.
std::string Gunzipped(const std::string& Bytes, const std::string& Name);
