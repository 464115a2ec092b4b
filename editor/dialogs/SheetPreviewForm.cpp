/*
 * Cuts a PNG picture into glyphs by the layout the controls describe, and draws the cut lines
 * beside the resulting font. The constructor reads the picture once; after that each change goes
 * through OptionChange, which gathers Options, calls CutSheet and keeps the new Cut or the text of
 * its Refusal. ShowLayout then enables the controls that matter, writes the texts and repaints
 * both boxes from that state. Showing makes OptionChange return at once while ShowChoices fills
 * the controls. Execute returns true when btnTakeClick accepted the font.
 */
#include "editor/dialogs/SheetPreviewForm.h"

#include "interchange/kit/SlotMapping.h"
#include "interchange/kit/TargetGlyphs.h"
#include "platform/Application.h"
#include "render/OverviewDrawing.h"
#include "render/WindowSizes.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

constexpr int PictureWidth = 480;
// The choices stand to the right of both boxes: margin, picture, gap, overview, gap.
constexpr int ChoicesLeft = 8 + PictureWidth + 8 + OverviewBoxWidth + 16;
constexpr int ColumnWidth = 260;
// Two halves side by side leave 260 - 248 = 12 pixels between them.
constexpr int HalfWidth = 124;
constexpr int BelowBoxes = 8 + OverviewBoxHeight + 16;

// The layouts offered, in the order of their items.
constexpr std::array<TSheetLayout, 3> Layouts = {TSheetLayout::Grid, TSheetLayout::Strip,
                                                 TSheetLayout::Godot};

// Where the picture lies in its box: each picture pixel Up screen pixels a side, or each screen
// pixel every Down-th picture pixel, so that the whole picture shows.
struct TPictureScale {
    // ScaleOf leaves at least one of the two at 1, so a picture is either enlarged or reduced by a
    // whole factor.
    int Up = 1;
    int Down = 1;

    // Multiplies before dividing, in 64 bits so that a large picture does not overflow. At Down 3
    // picture column 10 lands on screen column 3, and ToPicture leads from 3 back to 9, the first
    // column of that group.
    int ToScreen(long long Picture) const { return static_cast<int>(Picture * Up / Down); }
    int ToPicture(int Screen) const {
        return static_cast<int>(static_cast<long long>(Screen) * Down / Up);
    }
};

TPictureScale ScaleOf(const TRgbaPicture& Picture, int Width, int Height) {
    // An empty picture keeps the scale 1 to 1; the divisions below would otherwise divide by zero.
    if (Picture.Width <= 0 || Picture.Height <= 0)
        return {};
    // The tighter side decides, up to 8 times: 96 by 60 in a box of 480 by 400 allows 5 and 6, so
    // 5 is used.
    if (Picture.Width <= Width && Picture.Height <= Height)
        return {std::clamp(std::min(Width / Picture.Width, Height / Picture.Height), 1, 8), 1};
    // Rounded up, so that the reduced picture fits. A width of 1000 in 480 gives 1479 / 480 = 3
    // and takes about 333 pixels; rounding down to 2 would need 500.
    return {1,
            std::max((Picture.Width + Width - 1) / Width, (Picture.Height + Height - 1) / Height)};
}

// A pixel over a checkerboard of two dark greys, which shows what is transparent.
TColor OverChecker(const std::uint8_t* Rgba, int X, int Y) {
    // X and Y are screen pixels, so the squares stay 8 pixels wide at any scale.
    const int Ground = ((X / 8 + Y / 8) % 2) ? 0x30 : 0x48;
    const auto Mixed = [&](int Channel) {
        // Weighs the channel by its alpha and the ground by the rest; adding 127 rounds to the
        // nearest. Channel 200 at alpha 128 over 72 gives (25600 + 9144 + 127) / 255 = 136.
        return (Rgba[Channel] * Rgba[3] + Ground * (255 - Rgba[3]) + 127) / 255;
    };
    return TColor(Mixed(0) << 16 | Mixed(1) << 8 | Mixed(2));
}

// Right and Bottom are the lines drawn themselves, not one past them, so callers pass the last
// pixel inside.
void Outline(TCanvas& Canvas, int Left, int Top, int Right, int Bottom, TColor Colour) {
    Canvas.Pen.Color = Colour;
    Canvas.MoveTo(Left, Top);
    Canvas.LineTo(Right, Top);
    Canvas.LineTo(Right, Bottom);
    Canvas.LineTo(Left, Bottom);
    Canvas.LineTo(Left, Top);
}

// Both ends are included, and a From above To gives an empty list.
std::vector<std::string> Numbers(int From, int To) {
    std::vector<std::string> Items;
    for (int Number = From; Number <= To; ++Number)
        Items.push_back(std::to_string(Number));
    return Items;
}

} // namespace

// The picture is read before any control is made, so a file that cannot be read raises here and no
// form is built.
TSheetPreviewForm::TSheetPreviewForm(TForm& Owner, const std::string& FileName,
                                     const std::string& Action)
    : FileName(FileName), Picture(ReadPngPicture(FileName)) {
    SetOwnerForm(Owner);
    SetCaption("Open PNG sheet of glyphs: " + std::filesystem::path(FileName).filename().string());
    SetClientSize(ChoicesLeft + ColumnWidth + 8, BelowBoxes + 116);
    SetColor(clBtnFace);
    CreateComponents(Action);
    ShowChoices(SheetOptionsToStart(FileName, Picture));
    // Bound once every choice is set: setting them must not cut the picture again.
    for (TComboBox* Box : {cbLayout, cbZoom, cbLevels[0], cbLevels[1], cbLevels[2]})
        Box->OnChange = std::bind_front(&TSheetPreviewForm::OptionChange, this);
    for (TSpinEdit* Box : {seCellWidth, seCellHeight, seMargin, seGutter, seFirst})
        Box->OnChange = std::bind_front(&TSheetPreviewForm::OptionChange, this);
    cbFixed->OnClick = std::bind_front(&TSheetPreviewForm::OptionChange, this);
    // Makes the first cut by calling the handler directly. It also sets the texts and the enabled
    // controls, which ShowChoices leaves alone.
    OptionChange(nullptr);
}

void TSheetPreviewForm::CreateComponents(const std::string& Action) {
    pbPicture = Make<TPaintBox>();
    pbPicture->SetBounds(8, 8, PictureWidth, OverviewBoxHeight);
    pbPicture->SetColor(clBlack);
    pbPicture->OnPaint = std::bind_front(&TSheetPreviewForm::pbPicturePaint, this);
    PaintBox = Make<TPaintBox>();
    PaintBox->SetBounds(8 + PictureWidth + 8, 8, OverviewBoxWidth, OverviewBoxHeight);
    PaintBox->SetColor(clBlack);
    PaintBox->OnPaint = std::bind_front(&TSheetPreviewForm::PaintBoxPaint, this);
    CreateChoices(ChoicesLeft);
    const int TextWidth = PictureWidth + 8 + OverviewBoxWidth;
    lblAbout = Make<TLabel>();
    lblAbout->SetBounds(8, BelowBoxes - 8, TextWidth, 40);
    lblAbout->SetWordWrap(true);
    lblLeftOut = Make<TLabel>();
    // Starts 4 pixels below lblAbout and ends at BelowBoxes + 108, 8 above the form's lower edge.
    lblLeftOut->SetBounds(8, BelowBoxes + 36, TextWidth, 72);
    lblLeftOut->SetWordWrap(true);
    const int ButtonTop = BelowBoxes + 116 - 40;
    btnTake = Make<TButton>();
    btnTake->SetBounds(ChoicesLeft, ButtonTop, HalfWidth, 32);
    btnTake->SetCaption(Action);
    btnTake->SetTabOrder(11);
    btnTake->OnClick = std::bind_front(&TSheetPreviewForm::btnTakeClick, this);
    btnCancel = Make<TButton>();
    // Set from the column's right edge, so the pair of buttons spans the column.
    btnCancel->SetBounds(ChoicesLeft + ColumnWidth - HalfWidth, ButtonTop, HalfWidth, 32);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetTabOrder(12);
    btnCancel->OnClick = std::bind_front(&TSheetPreviewForm::btnCancelClick, this);
    DefaultButton = btnTake;
    CancelButton = btnCancel;
}

// Tab orders run from 0 to 10 down the column; the two buttons follow with 11 and 12.
void TSheetPreviewForm::CreateChoices(int Left) {
    const auto Caption = [&](TLabel*& Label, int Top, const std::string& Text) {
        Label = Make<TLabel>();
        Label->SetBounds(Left, Top, ColumnWidth, 16);
        Label->SetCaption(Text);
    };
    const auto Spin = [&](int Top, int Offset, int Least, int Most, int TabOrder) {
        TSpinEdit* Made = Make<TSpinEdit>();
        Made->SetBounds(Left + Offset, Top, HalfWidth, 24);
        Made->SetRange(Least, Most);
        Made->SetTabOrder(TabOrder);
        return Made;
    };
    const auto Box = [&](int Top, int Offset, int Width, int TabOrder) {
        TComboBox* Made = Make<TComboBox>();
        Made->SetBounds(Left + Offset, Top, Width, 24);
        Made->SetTabOrder(TabOrder);
        return Made;
    };
    const TImportOption& Grid = *GridOption();
    Caption(lblLayout, 8, "Layout");
    cbLayout = Box(28, 0, ColumnWidth, 0);
    // The items must keep the order of Layouts, because the chosen index is looked up there.
    cbLayout->SetItems({"A grid of cells", "A LÖVE strip, cut at its top row's colour",
                        "As the Godot image font's .import says"});
    Caption(lblCell, 60, "Width and height of a cell, in pixels");
    seCellWidth = Spin(80, 0, Grid.Least, Grid.Most, 1);
    seCellHeight = Spin(80, ColumnWidth - HalfWidth, Grid.Least, Grid.Most, 2);
    Caption(lblZoom, 112, "Pixels a side of each font pixel");
    cbZoom = Box(132, 0, ColumnWidth, 3);
    // ShowChoices and Options turn a zoom into an index by taking or adding one, which fits a list
    // that starts at 1.
    cbZoom->SetItems(Numbers(GridZoomOption()->Least, GridZoomOption()->Most));
    Caption(lblMargin, 164, "Margin around the grid, gap between cells");
    seMargin = Spin(184, 0, 0, GridMarginOption()->Most, 4);
    seGutter = Spin(184, ColumnWidth - HalfWidth, 0, GridGutterOption()->Most, 5);
    Caption(lblFirst, 216, "Code of the first glyph");
    seFirst = Spin(236, 0, GridFirstOption()->Least, GridFirstOption()->Most, 6);
    cbFixed = Make<TCheckBox>();
    cbFixed->SetBounds(Left, 268, ColumnWidth, 24);
    cbFixed->SetCaption("Every glyph its whole cell");
    cbFixed->SetTabOrder(7);
    Caption(lblLevels, 300, "Other colours grey, silver, white from");
    for (std::size_t Index = 0; Index < cbLevels.size(); ++Index) {
        cbLevels[Index] = Box(320, static_cast<int>(Index) * 88, 84, 8 + static_cast<int>(Index));
        cbLevels[Index]->SetItems(Numbers(1, 255));
    }
}

void TSheetPreviewForm::ShowChoices(const TImportOptions& Options) {
    Showing = true;
    // The layout is not stored by name but told from the options: a grid width comes first, then
    // Strip, and Godot is what remains. Options keeps to this by setting neither for Godot.
    const TSheetLayout Kind = Options.GridWidth > 0 ? TSheetLayout::Grid
                              : Options.Strip       ? TSheetLayout::Strip
                                                    : TSheetLayout::Godot;
    cbLayout->SetItemIndex(
        static_cast<int>(std::find(Layouts.begin(), Layouts.end(), Kind) - Layouts.begin()));
    // A layout that is not the grid starts the grid's choices at a grid over the whole picture.
    const TImportOptions Grid = Options.GridWidth > 0
                                    ? Options
                                    : TImportOptions{.GridWidth = std::max(Picture.Width / 16, 1),
                                                     .GridHeight = std::max(Picture.Height / 6, 1)};
    // The grid to start from is 16 columns by 6 rows: a picture of 256 by 96 gives cells of 16 by
    // 16. A side too small to divide still gives 1.
    seCellWidth->SetValue(Grid.GridWidth);
    seCellHeight->SetValue(Grid.GridHeight);
    cbZoom->SetItemIndex(Options.Zoom - 1);
    seMargin->SetValue(Options.Margin);
    seGutter->SetValue(Options.Gutter);
    seFirst->SetValue(Options.FirstCode);
    cbFixed->SetChecked(Options.Fixed);
    for (std::size_t Index = 0; Index < cbLevels.size(); ++Index)
        cbLevels[Index]->SetItemIndex(Options.LevelBounds[Index] - 1);
    Showing = false;
}

bool TSheetPreviewForm::Execute() {
    Accepted = false;
    Application->ModalRunner(*this);
    return Accepted;
}

TImportOptions TSheetPreviewForm::Options() const {
    TImportOptions Options;
    // No chosen item counts as the first, the grid.
    const TSheetLayout Kind = Layouts[static_cast<std::size_t>(std::max(cbLayout->ItemIndex(), 0))];
    for (std::size_t Index = 0; Index < cbLevels.size(); ++Index)
        Options.LevelBounds[Index] = cbLevels[Index]->ItemIndex() + 1;
    // The bounds rise: one chosen at or below the one before it moves the ones after it up.
    for (std::size_t Index = 1; Index < Options.LevelBounds.size(); ++Index)
        Options.LevelBounds[Index] = std::clamp(
            Options.LevelBounds[Index], Options.LevelBounds[Index - 1] + 1, 253 + int(Index));
    // Of the choices, just the brightness bounds apply here; the other options keep their
    // defaults.
    if (Kind == TSheetLayout::Godot)
        return Options;
    Options.Zoom = cbZoom->ItemIndex() + 1;
    // Looked up on disk at each call, so a file that appears or goes while the dialog is open
    // counts from the next change on.
    const bool GlyphString = std::filesystem::is_regular_file(GlyphStringFileOf(FileName));
    if (Kind == TSheetLayout::Strip) {
        Options.Strip = true;
        // With a glyph string file beside the picture the first code is left at its default;
        // ShowLayout disables seFirst by the same test.
        if (!GlyphString)
            Options.FirstCode = seFirst->Value();
        return Options;
    }
    Options.GridWidth = seCellWidth->Value();
    Options.GridHeight = seCellHeight->Value();
    Options.Margin = seMargin->Value();
    Options.Gutter = seGutter->Value();
    Options.FirstCode = seFirst->Value();
    Options.Fixed = cbFixed->Checked();
    return Options;
}

void TSheetPreviewForm::pbPicturePaint(TObject*) {
    TCanvas& Canvas = *pbPicture->Canvas;
    // The scaled picture may not fill the box, so the whole box is cleared first.
    Canvas.Brush.Color = clBtnFace;
    Canvas.FillRect(pbPicture->ClientRect());
    const TPictureScale Scale = ScaleOf(Picture, pbPicture->Width(), pbPicture->Height());
    const int Width = std::min(Scale.ToScreen(Picture.Width), pbPicture->Width());
    const int Height = std::min(Scale.ToScreen(Picture.Height), pbPicture->Height());
    // Goes through screen pixels and looks each up in the picture, so none is missed or set twice.
    // At Up 4 columns 40 to 43 show picture column 10; at Down 3 column 40 shows 120.
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Canvas.Pixels(X, Y) =
                OverChecker(Picture.Pixel(std::min(Scale.ToPicture(X), Picture.Width - 1),
                                          std::min(Scale.ToPicture(Y), Picture.Height - 1)),
                            X, Y);
    // After a refusal Cut does not belong to the current choices, and its lines would mislead.
    if (!Refusal.empty())
        return;
    // Each cell's cut lines: bright for a cell that holds a glyph, dim for one that holds none.
    for (const TPictureCell& Cell : Cut.Layout.Cells) {
        // A cell without ink still counts as a glyph if it carries an advance of its own, as a
        // blank may. Ink is judged by the bounds chosen now.
        const bool Glyph =
            Cell.EmptyAdvance >= 0 || CellHasInk(Picture, Cell, Options().LevelBounds);
        // The far edge is scaled first and then drawn one pixel inside: a cell at 16, 8 wide, at
        // Up 2 runs from 32 to 47, and its neighbour starts at 48. The sum is made in 64 bits so
        // that it cannot overflow.
        Outline(Canvas, Scale.ToScreen(Cell.X), Scale.ToScreen(Cell.Y),
                Scale.ToScreen(static_cast<long long>(Cell.X) + Cell.Width) - 1,
                Scale.ToScreen(static_cast<long long>(Cell.Y) + Cell.Height) - 1,
                Glyph ? TColor(0x00E0FF) : TColor(0x505070));
    }
}

void TSheetPreviewForm::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, Cut.Imported.Font, PaintBox->Width(), CodeColors);
}

void TSheetPreviewForm::OptionChange(TObject*) {
    if (Showing)
        return;
    const TImportOptions Chosen = Options();
    // When CutSheet raises, the assignment is not reached and Cut keeps its former value.
    const auto Refused = RefusalOfCheck([&] { Cut = CutSheet(FileName, Picture, Chosen); });
    // Empty text stands for a cut that succeeded; painting and ShowLayout test for that.
    Refusal = Refused.value_or(std::string());
    ShowLayout();
}

void TSheetPreviewForm::ShowLayout() {
    const TSheetLayout Kind = Layouts[static_cast<std::size_t>(std::max(cbLayout->ItemIndex(), 0))];
    const bool Grid = Kind == TSheetLayout::Grid;
    // The list's type is spelled out because spin edits and a check box share no type that could
    // be deduced. Options reads these five for a grid alone.
    for (TControl* Control :
         std::initializer_list<TControl*>{seCellWidth, seCellHeight, seMargin, seGutter, cbFixed})
        Control->SetEnabled(Grid);
    // The zoom serves the strip as well as the grid.
    cbZoom->SetEnabled(Kind != TSheetLayout::Godot);
    seFirst->SetEnabled(Grid || (Kind == TSheetLayout::Strip &&
                                 !std::filesystem::is_regular_file(GlyphStringFileOf(FileName))));
    const TImportReport& Report = Cut.Imported.Report;
    if (!Refusal.empty()) {
        lblAbout->SetCaption(Refusal);
        lblLeftOut->SetCaption("");
    } else {
        lblAbout->SetCaption(CountOf(Report.Placed, "glyph") + " placed from " + Report.Mapping +
                             "; glyphs " + std::to_string(RowsOf(Cut.Imported.Font)) +
                             " rows high.");
        std::string LeftOut;
        for (const std::string& Each : Report.LeftOut)
            LeftOut += (LeftOut.empty() ? "Left out: " : "; ") + Each;
        lblLeftOut->SetCaption(LeftOut.empty() ? "Nothing is left out." : LeftOut + ".");
    }
    // Both tests are needed: after a refusal Report may still count the glyphs of an earlier cut.
    btnTake->SetEnabled(Refusal.empty() && Report.Placed > 0);
    pbPicture->Repaint();
    PaintBox->Repaint();
}

void TSheetPreviewForm::btnTakeClick(TObject*) {
    // Holds the rule of ShowLayout here too, however the handler is reached: a refused or empty
    // cut is not accepted.
    if (!btnTake->Enabled())
        return;
    Accepted = true;
    Close();
}

void TSheetPreviewForm::btnCancelClick(TObject*) {
    Close();
}
