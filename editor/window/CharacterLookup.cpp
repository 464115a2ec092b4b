// The character code lookup: a character typed into Edit1 shows its ANSI code, its OEM code and
// the OEM character, and selects the slot one past the OEM code.

#include "editor/window/Unit1.h"

#include "platform/CodePages.h"

std::uint8_t AnsiToOemCode(std::uint8_t Code) {
    char Buffer[2] = {static_cast<char>(Code), '\0'};
    CharToOemA(Buffer, Buffer);
    return static_cast<std::uint8_t>(Buffer[0]);
}

void TForm1::Edit1Change(TObject*) {
    const std::string Text = Edit1->Text();
    if (Text.empty())
        return;
    const auto Ansi = static_cast<std::uint8_t>(Text[0]);
    const std::uint8_t Oem = AnsiToOemCode(Ansi);
    Label6->SetCaption(std::to_string(Ansi));
    Label8->SetCaption(std::string(1, static_cast<char>(Oem)));
    Label3->SetCaption(std::to_string(Oem));
    const int Slot = SlotOfCode(Oem);
    if (Slot < MainFont.GlyphCount) {
        SelectedGlyph = Slot;
        PaintBox_editchar->Repaint();
        Document.SelectionChanged(this);
    }
}
