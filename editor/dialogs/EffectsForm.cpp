/*
 * Lets the user pick an effect for the selected glyphs of a font and shows those glyphs before and
 * after it, side by side. Every change of an option runs through OptionChange, which lays out the
 * cells, settles the zoom, makes the changed glyphs, words the explanation and repaints, in that
 * order, because each step reads what the earlier ones stored. Both pictures share one cell size
 * and one list of slots, so a glyph has the same place in each. Nothing here writes to the font:
 * Execute tells whether Apply was pressed, and Effect gives the choice made.
 */
#include "editor/dialogs/EffectsForm.h"

#include "interchange/kit/TargetGlyphs.h"
#include "platform/Application.h"
#include "render/GlyphDrawing.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int OptionsLeft = 8;
constexpr int OptionsWidth = 260;
// One option takes 44 pixels, a label of 16, a gap of 4 and a box of 24, which leaves 12 before
// the next. Nine options from 8 down end at 500, above the bottom of the buttons.
constexpr int OptionPitch = 56;
constexpr int PictureLeft = OptionsLeft + OptionsWidth + 16;
constexpr int PictureTop = 28;
constexpr int PictureWidth = 320;
constexpr int PictureHeight = 420;
constexpr int PicturesWidth = 2 * PictureWidth + 8;
constexpr int ButtonsTop = PictureTop + PictureHeight + 64;
constexpr int LargestZoom = 8;

// The codes the level choice offers, in its order: grey, silver, white.
constexpr std::uint8_t LevelCodes[] = {2, 3, 1};

std::string Counted(int Count, const std::string& Thing) {
    return std::to_string(Count) + " " + Thing + (Count == 1 ? "" : "s");
}

// The list starts at 0, so an item's index is its number of pixels and Effect can use the index as
// it is.
std::vector<std::string> Pixels() {
    std::vector<std::string> Items;
    for (int Pixels = 0; Pixels <= LongestShadow; ++Pixels)
        Items.push_back(Counted(Pixels, "pixel"));
    return Items;
}

// The list starts at 1, so an item's index is its zoom less one.
std::vector<std::string> Zooms() {
    std::vector<std::string> Items;
    for (int Zoom = 1; Zoom <= LargestZoom; ++Zoom)
        Items.push_back(std::to_string(Zoom) + " screen pixels a pixel");
    return Items;
}

} // namespace

TEffectsForm::TEffectsForm(TForm& Owner, const Ttipofont1& Font,
                           const std::bitset<GlyphSlots>& Slots)
    : Font(Font), Slots(Slots) {
    SetOwnerForm(Owner);
    SetCaption("Effects");
    SetClientSize(PictureLeft + PicturesWidth + 8, ButtonsTop + 32 + 8);
    SetColor(clBtnFace);
    CreateComponents();
    // The shadow starts one pixel to the right and one down; at index 0 it would have no offset.
    cbShadowX->SetItemIndex(1);
    cbShadowY->SetItemIndex(1);
    // Bound once every control is made: setting the first choices must not reach the others.
    for (TComboBox* Box :
         {cbEffect, cbWidths, cbLevel, cbNeighbours, cbInside, cbShadowX, cbShadowY, cbInk})
        Box->OnChange = std::bind_front(&TEffectsForm::OptionChange, this);
    // The zoom has a handler of its own because a change there also marks the zoom as the user's
    // choice.
    cbZoom->OnChange = std::bind_front(&TEffectsForm::cbZoomChange, this);
    // Runs once by hand so that the enabled boxes, the pictures and the text agree with the first
    // choices before the dialog is shown.
    OptionChange(nullptr);
}

// Makes a label with a box under it, returning the box and handing the label back through the
// reference. The tab order is worked out from Top: 8 gives 0, 64 gives 1, and the ninth option at
// 456 gives 8, just before Apply's 9.
TComboBox* TEffectsForm::Choice(TLabel*& Label, int Top, const std::string& Caption,
                                const std::vector<std::string>& Items) {
    Label = Make<TLabel>();
    Label->SetBounds(OptionsLeft, Top, OptionsWidth, 16);
    Label->SetCaption(Caption);
    auto* Box = Make<TComboBox>();
    Box->SetBounds(OptionsLeft, Top + 20, OptionsWidth, 24);
    Box->SetItems(Items);
    Box->SetTabOrder((Top - 8) / OptionPitch);
    return Box;
}

void TEffectsForm::CreateOptions() {
    int Top = 8;
    // Gives the current Top and moves it on by one pitch, so the calls below yield 8, 64, 120 and
    // so on. The order of the statements is therefore the order on screen and of the Tab key.
    const auto Next = [&] { return std::exchange(Top, Top + OptionPitch); };
    // The index is cast straight to TEffectKind in Effect, so these items must stay in the order
    // of that enumeration.
    cbEffect =
        Choice(lblEffect, Next(), "Effect",
               {"Embolden", "Outline", "Shadow", "Soften into grey", "One bit", "Tabular digits"});
    cbLevel = Choice(lblLevel, Next(), "Level of the cells it fills", {"Grey", "Silver", "White"});
    cbWidths =
        Choice(lblWidths, Next(), "Widths", {"A column more on the right", "Each keeps its width"});
    cbNeighbours = Choice(lblNeighbours, Next(), "The outline touches ink through",
                          {"8 neighbours: the corners too", "4 neighbours: above, below, beside"});
    cbInside = Choice(lblInside, Next(), "The ink inside the outline is",
                      {"Kept", "Emptied: a hollow outline"});
    cbShadowX = Choice(lblShadowX, Next(), "The shadow falls right by", Pixels());
    cbShadowY = Choice(lblShadowY, Next(), "The shadow falls down by", Pixels());
    // Effect looks the chosen index up in InkChoices, so the captions must run parallel to that
    // list.
    cbInk = Choice(lblInk, Next(), "Levels that become white", InkChoiceCaptions());
    cbZoom = Choice(lblZoom, Next(), "Zoom", Zooms());
}

void TEffectsForm::CreateComponents() {
    CreateOptions();
    const auto Picture = [&](TLabel*& Label, TPaintBox*& Box, int Left, const char* Caption) {
        Label = Make<TLabel>();
        Label->SetBounds(Left, 8, PictureWidth, 16);
        Label->SetCaption(Caption);
        Box = Make<TPaintBox>();
        Box->SetBounds(Left, PictureTop, PictureWidth, PictureHeight);
        Box->SetColor(ThemeBackground);
    };
    Picture(lblBefore, PaintBefore, PictureLeft, "Before");
    Picture(lblAfter, PaintAfter, PictureLeft + PictureWidth + 8, "After");
    PaintBefore->OnPaint = std::bind_front(&TEffectsForm::PaintBeforePaint, this);
    PaintAfter->OnPaint = std::bind_front(&TEffectsForm::PaintAfterPaint, this);
    lblAbout = Make<TLabel>();
    lblAbout->SetBounds(PictureLeft, PictureTop + PictureHeight + 8, PicturesWidth, 48);
    lblAbout->SetWordWrap(true);
    btnApply = Make<TButton>();
    btnApply->SetBounds(PictureLeft + PicturesWidth - 260, ButtonsTop, 124, 32);
    btnApply->SetCaption("Apply");
    btnApply->SetTabOrder(9);
    btnApply->OnClick = std::bind_front(&TEffectsForm::btnApplyClick, this);
    btnCancel = Make<TButton>();
    btnCancel->SetBounds(PictureLeft + PicturesWidth - 124, ButtonsTop, 124, 32);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetTabOrder(10);
    btnCancel->OnClick = std::bind_front(&TEffectsForm::btnCancelClick, this);
    DefaultButton = btnApply;
    CancelButton = btnCancel;
}

bool TEffectsForm::Execute() {
    // Cleared on each run, so that an Apply from an earlier one does not count again. Closing the
    // dialog by any way but Apply leaves it false.
    Accepted = false;
    Application->ModalRunner(*this);
    return Accepted;
}

// Reads every box whatever the kind, so the fields of disabled options are filled in too. Level
// goes through LevelCodes: the first item, Grey, gives code 2.
TEffect TEffectsForm::Effect() const {
    TEffect Effect;
    Effect.Kind = static_cast<TEffectKind>(cbEffect->ItemIndex());
    Effect.KeepWidths = cbWidths->ItemIndex() == 1;
    Effect.Level = LevelCodes[cbLevel->ItemIndex()];
    Effect.Neighbours = cbNeighbours->ItemIndex() == 0 ? 8 : 4;
    Effect.Hollow = cbInside->ItemIndex() == 1;
    Effect.DeltaX = cbShadowX->ItemIndex();
    Effect.DeltaY = cbShadowY->ItemIndex();
    Effect.Ink = InkChoices()[static_cast<std::size_t>(cbInk->ItemIndex())].Ink;
    return Effect;
}

// Works out what both pictures need: the slots to show, how far each glyph moves right, how far
// all move down, and the size of a cell. It also stores the refusal, if there is one.
// GlyphsThatFit, MakeAfter and DrawGlyphs rely on these values, so it has to run before them.
void TEffectsForm::LayOut() {
    const TEffect Effect = this->Effect();
    const TEffectGrowth Growth = GrowthOf(Effect);
    Refusal = EffectRefusal(Font, Effect, Slots);
    // The glyphs the effect changes; when it changes none, those selected as they are.
    std::bitset<GlyphSlots> Showing = SlotsActedOn(Font, Effect, Slots);
    if (Showing.none())
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            Showing[Slot] = Slots[Slot] && Font.Letters[Slot].Present;
    int Tabular = 0;
    // Tabular digits all take the width of the widest one shown. For the other kinds Tabular stays
    // 0, which selects the growth of the effect below.
    if (Effect.Kind == TEffectKind::TabularDigits)
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            if (Showing[Slot])
                Tabular = std::max<int>(Tabular, Font.Letters[Slot].Width);
    Shown.clear();
    Lefts.clear();
    int Widest = 0;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        if (!Showing[Slot])
            continue;
        const int Width = Font.Letters[Slot].Width;
        Shown.push_back(Slot);
        // Centring rounds down, so an odd column is left on the right: a glyph 4 wide in a width
        // of 7 starts at column 1, with 2 columns after it.
        Lefts.push_back(Tabular > 0 ? (Tabular - Width) / 2 : Growth.Left);
        Widest = std::max(Widest, Tabular > 0 ? Tabular : Width + Growth.Left + Growth.Right);
    }
    Top = Growth.Top;
    // The extra pixel, here and in the height, keeps neighbours apart. It also keeps the cell at
    // least 1 wide when nothing is shown, so the divisions by it are defined.
    CellWidth = Widest + 1;
    // The taller of the font before and after, so that one grid serves both pictures.
    CellHeight = std::max(RowsOf(Font), RowsWithEffect(Font, Effect)) + 1;
}

void TEffectsForm::MakeAfter() {
    const TEffect Effect = this->Effect();
    After.clear();
    // A refused effect leaves the list empty, and the After picture shows just its background.
    if (Refusal)
        return;
    // Only the glyphs the picture has room for are made. After[i] is the changed form of Shown[i],
    // a pairing that DrawGlyphs counts on.
    const int Fit = std::min<int>(GlyphsThatFit(Zoom()), static_cast<int>(Shown.size()));
    for (int Index = 0; Index < Fit; ++Index)
        After.push_back(SlotWithEffect(Font, Effect, Slots, Shown[Index]));
}

// With cells of 9 by 17 at zoom 4, 320 / 36 gives 8 across and 420 / 68 gives 6 down, so 48
// glyphs. At least one counts as fitting, even when a cell is larger than the picture.
int TEffectsForm::GlyphsThatFit(int Zoom) const {
    const int Across = std::max(1, PictureWidth / (CellWidth * Zoom));
    const int Down = std::max(1, PictureHeight / (CellHeight * Zoom));
    return Across * Down;
}

// Tries zooms from the largest down and stops at 1 even if some glyphs still do not fit; ShowAbout
// then says how many are shown.
int TEffectsForm::ZoomThatFits() const {
    int Zoom = LargestZoom;
    while (Zoom > 1 && GlyphsThatFit(Zoom) < static_cast<int>(Shown.size()))
        --Zoom;
    return Zoom;
}

void TEffectsForm::DrawGlyphs(TPaintBox& Box, bool Made) {
    TCanvas& Canvas = *Box.Canvas;
    Canvas.Brush.Color = ThemeBackground;
    Canvas.FillRect(Box.ClientRect());
    const int Zoom = this->Zoom();
    const int Across = std::max(1, Box.Width() / (CellWidth * Zoom));
    // After was already cut to what fits when it was made, while Shown holds every glyph and is
    // cut here.
    const std::size_t Count =
        Made ? After.size()
             : std::min<std::size_t>(Shown.size(), static_cast<std::size_t>(GlyphsThatFit(Zoom)));
    for (std::size_t Index = 0; Index < Count; ++Index) {
        const TLetter& Letter = Made ? After[Index] : Font.Letters[Shown[Index]];
        // Before, each glyph stands where its cells land after, so that the two line up.
        const int Left =
            static_cast<int>(Index % Across) * CellWidth * Zoom + (Made ? 0 : Lefts[Index] * Zoom);
        const int Top =
            static_cast<int>(Index / Across) * CellHeight * Zoom + (Made ? 0 : this->Top * Zoom);
        // The black ground covers exactly the glyph's width and height, so its empty margins stand
        // out from the picture's background.
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect({Left, Top, Left + Letter.Width * Zoom, Top + Letter.Height * Zoom});
        DrawGlyph(Canvas, Letter, Left, Top, CodeColors, Zoom);
    }
}

void TEffectsForm::PaintBeforePaint(TObject*) {
    DrawGlyphs(*PaintBefore, false);
}

void TEffectsForm::PaintAfterPaint(TObject*) {
    DrawGlyphs(*PaintAfter, true);
}

std::string TEffectsForm::TabularAbout(int Digits) const {
    // Takes off the gap LayOut added, which leaves the width of the widest digit. For digits 5, 5
    // and 3 wide it is 5, and the text says that 1 was narrower.
    const int Width = CellWidth - 1;
    int Narrower = 0;
    for (const int Slot : Shown)
        Narrower += Font.Letters[Slot].Width < Width;
    const std::string Wide = std::to_string(Width) + " pixels wide";
    if (Narrower == 0)
        return "The " + Counted(Digits, "digit") + " are " + Wide + " already: nothing changes.";
    return "Makes the " + Counted(Digits, "digit") + " " + Wide + ", each centred; " +
           std::to_string(Narrower) + (Narrower == 1 ? " was" : " were") + " narrower.";
}

// Describes the effect from what LayOut and MakeAfter stored, so it must run after both. A refusal
// replaces the whole text.
void TEffectsForm::ShowAbout() {
    const TEffect Effect = this->Effect();
    if (Refusal) {
        lblAbout->SetCaption(*Refusal + " Nothing can be applied.");
        return;
    }
    const int Changed = static_cast<int>(SlotsActedOn(Font, Effect, Slots).count());
    const TEffectGrowth Growth = GrowthOf(Effect);
    std::string About;
    if (Changed == 0) {
        About = Effect.Kind == TEffectKind::TabularDigits
                    ? "None of the glyphs selected is a digit 0 to 9: nothing changes."
                    : "None of the slots selected holds a glyph: nothing changes.";
    } else {
        About = "Changes " + Counted(Changed, "glyph") + ".";
        if (Effect.Kind == TEffectKind::TabularDigits)
            About = TabularAbout(Changed);
        else if (Growth.Left > 0)
            About += " Each grows by a column on each side.";
        else if (Growth.Right > 0)
            About += " Each grows by " +
                     (Growth.Right == 1 ? "a column" : Counted(Growth.Right, "column")) +
                     " on the right.";
    }
    if (Growth.Top + Growth.Bottom > 0)
        About += std::string(" The font gains ") +
                 (Growth.Top > 0 ? "a row at the top and one at the bottom"
                                 : Counted(Growth.Bottom, "row") + " at the bottom") +
                 ": every glyph becomes " + std::to_string(RowsWithEffect(Font, Effect)) +
                 " rows high, those not selected too.";
    // After is shorter than Shown here when the zoom leaves no room for some glyphs; the refusal
    // that would also empty it has returned above.
    if (After.size() < Shown.size())
        About += " Showing " + std::to_string(After.size()) + " of " +
                 Counted(static_cast<int>(Shown.size()), "glyph") + "; a smaller zoom shows more.";
    lblAbout->SetCaption(About);
}

void TEffectsForm::OptionChange(TObject*) {
    const TEffectKind Kind = static_cast<TEffectKind>(cbEffect->ItemIndex());
    // Each option is enabled just for the kinds it bears on; a disabled box keeps its choice for
    // when its kind is picked again.
    cbWidths->SetEnabled(Kind == TEffectKind::Embolden);
    cbLevel->SetEnabled(Kind == TEffectKind::Outline || Kind == TEffectKind::Shadow ||
                        Kind == TEffectKind::Soften);
    cbNeighbours->SetEnabled(Kind == TEffectKind::Outline);
    cbInside->SetEnabled(Kind == TEffectKind::Outline);
    cbShadowX->SetEnabled(Kind == TEffectKind::Shadow);
    cbShadowY->SetEnabled(Kind == TEffectKind::Shadow);
    cbInk->SetEnabled(Kind == TEffectKind::OneBit);
    // Comes first because the zoom that fits depends on the cell size and on the number of glyphs
    // shown.
    LayOut();
    // Until the user chooses a zoom, the pictures take the largest at which every glyph fits.
    if (!ZoomChosen) {
        // The handler is taken off while the index is set, so that this automatic zoom cannot pass
        // for the user's choice or start OptionChange again from within itself.
        const TNotifyEvent Chosen = std::exchange(cbZoom->OnChange, {});
        cbZoom->SetItemIndex(ZoomThatFits() - 1);
        cbZoom->OnChange = Chosen;
    }
    // Waits for the zoom, which decides how many glyphs are made; the text after it counts them.
    MakeAfter();
    ShowAbout();
    btnApply->SetEnabled(!Refusal);
    PaintBefore->Repaint();
    PaintAfter->Repaint();
}

void TEffectsForm::cbZoomChange(TObject* Sender) {
    // Never reset, so from the first choice on, other options leave the zoom alone.
    ZoomChosen = true;
    OptionChange(Sender);
}

void TEffectsForm::btnApplyClick(TObject*) {
    Accepted = true;
    Close();
}

void TEffectsForm::btnCancelClick(TObject*) {
    Close();
}
