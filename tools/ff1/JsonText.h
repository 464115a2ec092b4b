#pragma once

// Text as a JSON string, for ff1's --json output: quoted, with quotes, backslashes and control
// characters escaped; UTF-8 passes as it is.

#include <string>

std::string JsonString(const std::string& Text);
