#include "editor/document/FontDocument.h"

TFontDocument::TFontDocument() : History(Font) {
    History.OnChange = [this] { Views.HistoryChanged(); };
}

void TFontDocument::Reset() {
    Font = {};
    History.Clear();
    FileName.clear();
    FileIdentity.reset();
    SelectedSlot = -1;
    LetterSpacing = 0;
}

void TFontDocument::RememberFile() {
    FileIdentity = FileName.empty() ? std::nullopt : FileIdentityOf(FileName);
}

TLetter* TFontDocument::SelectedLetter() {
    if (SelectedSlot < 0 || SelectedSlot >= GlyphSlots)
        return nullptr;
    TLetter& Letter = Font.Letters[SelectedSlot];
    return Letter.Present ? &Letter : nullptr;
}

const TLetter* TFontDocument::SelectedLetter() const {
    return const_cast<TFontDocument*>(this)->SelectedLetter();
}

void TFontDocument::SetLetterSpacing(int Spacing) {
    if (LetterSpacing == Spacing)
        return;
    LetterSpacing = Spacing;
    Views.FontChanged();
}
