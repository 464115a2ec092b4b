#pragma once

#include <string>

// Text between double quotes, each quote and backslash in it after a backslash: a string as Lua
// and Godot's text files read it, for text without control characters.
std::string QuotedText(const std::string& Text);
