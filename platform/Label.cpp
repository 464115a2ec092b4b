/*
 * Shows a caption through a QLabel, keeping the original bytes so that a change of font or
 * wrapping can decode and measure them again. Each such change ends in RenderCaption.
 */
#include "platform/Label.h"

#include "platform/QtText.h"

#include <QLabel>

std::string StripAccelerators(const std::string& Caption) {
    std::string Shown;
    // The character after a mark is copied unseen, so "A && &B" gives "A & B"; a lone mark at the
    // end is dropped.
    for (std::size_t Index = 0; Index < Caption.size(); ++Index) {
        if (Caption[Index] == '&') {
            ++Index;
            if (Index == Caption.size())
                break;
        }
        Shown.push_back(Caption[Index]);
    }
    return Shown;
}

TLabel::TLabel(TForm& Owner) : TControl(Owner, new QLabel), Text(static_cast<QLabel*>(Handle())) {
    Text->setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const std::string& Caption) {
    if (Caption == CurrentCaption)
        return;
    CurrentCaption = Caption;
    RenderCaption();
}

std::string TLabel::ShownText() const {
    return StripAccelerators(CurrentCaption);
}

void TLabel::SetFont(const TFont& Font) {
    // Must come first: RenderCaption reads the character set from the font stored here.
    TControl::SetFont(Font);
    RenderCaption();
}

void TLabel::SetWordWrap(bool Wrap) {
    Wraps = Wrap;
    Text->setWordWrap(Wrap);
    RenderCaption();
}

void TLabel::RenderCaption() {
    const std::string Shown = ShownText();
    const TFontCharset Charset = Font().Charset;
    Text->setText(Charset == TFontCharset::Oem    ? OemToQString(Shown)
                  : Charset == TFontCharset::Ansi ? AnsiToQString(Shown)
                                                  : SystemToQString(Shown));
    if (Wraps)
        Text->resize(Text->width(), Text->heightForWidth(Text->width()));
    else
        Text->adjustSize();
}
