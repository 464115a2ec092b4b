/*
 * Carries text, fonts and colours from the program's types to Qt's, and text back to the ANSI
 * page. Single-byte text goes through one shared loop that differs only in the code page's lookup.
 */
#include "platform/QtText.h"

#include "platform/CodePages.h"

#include <QColor>

namespace {

template <class Decode> QString Decoded(const std::string& Text, Decode ToUnicode) {
    std::u32string Characters;
    Characters.reserve(Text.size());
    // The cast keeps bytes from 128 up positive where char is signed: 0xE9 is looked up as 233,
    // not -23.
    for (const char Byte : Text)
        Characters.push_back(ToUnicode(static_cast<std::uint8_t>(Byte)));
    return QString::fromStdU32String(Characters);
}

} // namespace

QString AnsiToQString(const std::string& Text) {
    return Decoded(Text, AnsiCharToUnicode);
}

QString OemToQString(const std::string& Text) {
    return Decoded(Text, OemCharToUnicode);
}

QString SystemToQString(const std::string& Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string QStringToAnsi(const QString& Text) {
    std::string Ansi;
    // Walking whole code points makes a character beyond 16 bits one '?', not two.
    for (const char32_t Character : Text.toStdU32String()) {
        const int Code = UnicodeToAnsiChar(Character);
        Ansi.push_back(static_cast<char>(Code < 0 ? '?' : Code));
    }
    return Ansi;
}

QFont ToQFont(const TFont& Font, const QFont& Base) {
    QFont Result(Base);
    if (!Font.Name.empty())
        Result.setFamilies({QString::fromStdString(Font.Name)});
    // OEM fonts are terminal faces; where the named one is missing, a fixed-pitch face stands in.
    Result.setStyleHint(Font.Charset == TFontCharset::Oem ? QFont::TypeWriter : QFont::AnyStyle);
    // The sign is dropped, so -13 and 13 both give 13 pixels; 0 keeps Base's size.
    if (Font.Height != 0)
        Result.setPixelSize(Font.Height < 0 ? -Font.Height : Font.Height);
    Result.setBold(Font.Bold);
    return Result;
}

QColor ToQColor(TColor Color) {
    return QColor::fromRgb(Color);
}
