#include "editor/document/FontDocument.h"

TFontDocument::TFontDocument() : History(Font) {
    History.OnChange = [this] { Views.HistoryChanged(); };
}

void TFontDocument::Reset() {
    EndStroke();
    Font = {};
    History.Clear();
    FileName.clear();
    FileIdentity.reset();
    SelectedSlot = -1;
    LetterSpacing = 0;
    PenKind = TPenKind::Toggle;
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

void TFontDocument::Change(int Slot, const std::function<void(TEditHistory& History)>& Make) {
    EndStroke();
    Make(History);
    History.EndStep(Slot);
    ShowFont(Slot);
}

void TFontDocument::ReplaceFont(Ttipofont1 NewFont, const std::string& NewFileName, bool Modified,
                                int Slot) {
    EndStroke();
    Font = std::move(NewFont);
    FileName = NewFileName;
    RememberFile();
    History.Clear(Modified);
    ShowFont(Slot);
}

void TFontDocument::ShowFont(int Slot) {
    const bool Selects = Slot >= 0 && Slot < GlyphSlots;
    if (Selects)
        SelectedSlot = Slot;
    Views.FontChanged(Selects ? Slot : -1);
}

void TFontDocument::Undo() {
    EndStroke();
    if (History.CanUndo())
        ShowFont(History.Undo());
}

void TFontDocument::Redo() {
    EndStroke();
    if (History.CanRedo())
        ShowFont(History.Redo());
}

void TFontDocument::EndStroke() {
    if (StrokePen != nullptr)
        StrokePen->Release();
}
