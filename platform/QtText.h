#pragma once

// Inside the layer only: the program's single-byte strings as the toolkit's Unicode text.

#include <QFont>
#include <QString>
#include <string>

#include "platform/Graphics.h"

QString AnsiToQString(const std::string& Text);
QString OemToQString(const std::string& Text);
// The system's own text, UTF-8 as file names and the reports of fonts read are: what the windows
// beyond the designed one say, where a name or a character from a font may stand.
QString SystemToQString(const std::string& Text);
// Characters that the ANSI page lacks become '?'.
std::string QStringToAnsi(const QString& Text);

// The toolkit's font for one of ours, starting from Base for what ours leaves open.
QFont ToQFont(const TFont& Font, const QFont& Base);
QColor ToQColor(TColor Color);
