#pragma once

#include <string>

// The system's clipboard, as UTF-8 text; empty when it holds no text.
std::string ClipboardText();
void SetClipboardText(const std::string& Text);
