#pragma once

#include "editor/document/GlyphPen.h"
#include "editor/window/ProgramState.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/OpenDialog.h"
#include "platform/PaintBox.h"
#include "platform/UpDown.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The editor's one window: the font overview, the glyph editor, the character code lookup, and the
// commands that open, import and write fonts.
class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    TPaintBox* PaintBox;
    TOpenDialog* OpenDialog;
    TPaintBox* PaintBox_editchar;
    TLabel* Label2;
    TEdit* Edit1;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TButton* btnOpenChar;
    TButton* btnSaveChar;
    TEdit* edWidth;
    TUpDown* udWidth;
    TEdit* edHeight;
    TUpDown* udHeight;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label1;

    void FormCreate(TObject* Sender);
    void PaintBoxPaint(TObject* Sender);
    void PaintBox_editcharPaint(TObject* Sender);
    void PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PaintBox_editcharMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                    int Y);
    void PaintBox_editcharMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Edit1Change(TObject* Sender);
    // btnOpenCharClick is the "Open FF_1..." button's; the other four are bound to no control:
    // the glyph code writer overwrites bytes inside a font file, and the imports leave the
    // font's header as it was.
    void btnSaveLFLClick(TObject* Sender);
    void btnOpenCharClick(TObject* Sender);
    void btnImportClick(TObject* Sender);
    void btnLoadSecondCharClick(TObject* Sender);
    void btnImportRangeClick(TObject* Sender);

    // The grid's lines across the box; its lines down come with the rows of cells.
    void DrawEditorGrid();
    // The slot's cells and the grid's lines down, from the rows of cells scaled down the box.
    void DrawEditorCells(std::uint8_t Slot);
    // Draws over the editor's cells what the design has no part of: the cells selected.
    void DrawEditorMarks();

    // The release of a button pressed in the glyph editor: the pen's stroke ends.
    void PaintBox_editcharMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                  int Y);

    // The document the window shows: the main one, whose fields the design's names are.
    TFontDocument& Document;
    // The glyph editor's pen over the document, of the kind the Draw menu chose.
    TGlyphPen Pen;
    // Asked before "Open FF_1..." replaces the font; CanDiscard stays true when nothing unsaved
    // would be lost.
    TCloseQueryEvent OnDiscardQuery;

    // After a pick, an edit or an import: the editor first, then the overview, as everywhere.
    void RepaintEditorAndOverview();
    // Selects a slot as a pick in the overview does: the size boxes show its size, both views are
    // repainted, and the other views hear of it.
    void SelectSlot(int Slot);
    // Loads the named FF_1 file as the edited font, as "Open FF_1..." does once a file is chosen.
    void OpenFontFile(const std::string& FileName);

private:
    // What the glyph editor's last paint showed: the slot, the cell size and the glyph as it was.
    struct TEditorPicture {
        int Slot = -1;
        int CellWidth = 0;
        int CellHeight = 0;
        TLetter Letter;
    };

    // The glyph editor's rows of cells, made again only where the glyph or the cell width changed:
    // one pixel row for each row of the glyph and one for the rows under it, as wide as the box,
    // black with the grid's lines down and each cell's inside in its code's colour. Every pixel
    // row of the box between two lines across is one of them.
    struct TEditorRows {
        std::unique_ptr<TBitmap> Picture;
        TLetter Letter;
        int CellWidth = 0;
    };

    // The overview as its last paint drew it, and the font it drew: a paint draws again only the
    // places of the slots that changed since, and copies the rest.
    struct TOverviewPicture {
        std::unique_ptr<TBitmap> Picture;
        Ttipofont1 Font;
        int BoxWidth = 0;
        // While the overview repaints the cells of one slot that it was told of, the slot: only it
        // is compared with the picture's font, the others are left for a later paint.
        int ToldSlot = -1;
    };

    void CreateComponents();
    void BindEvents();
    // Shows what the views hear of that the window's own handlers did not show already: another
    // slot or font, the editor first and the overview second, and changed cells.
    void FollowDocument(const TFontChange& Change);
    // The size boxes show a slot's size.
    void ShowSizeOf(int Slot);
    // After the selected glyph's cells from (Cells.Left, Cells.Top) to (Cells.Right, Cells.Bottom),
    // right and bottom left out, changed: repaints only their part of both views when the editor
    // showed that glyph as it was before, at the cell size it has now, and both views whole
    // otherwise (another font was opened since the editor's last paint, say). A stroke changes a
    // few cells at a time.
    void RepaintCells(const TRect& Cells);
    // The cell of the selected glyph under a point of the editor, or nothing while the editor shows
    // no cells.
    std::optional<TCell> EditorCellAt(int X, int Y) const;
    void RememberEditorPicture(const TLetter* Letter);
    // Whether the editor shows the selected glyph as it stands but for the cells given.
    bool EditorShowsAllBut(const TRect& Cells) const;
    // Brings the overview's picture up to MainFont as it stands, or its told slot alone.
    void MakeOverviewPicture();
    // Keep the picture's font up to MainFont, and give where the overview changed: for every
    // slot, or for one.
    TRect CompareEverySlot();
    TRect ToldSlotChange(int Slot);
    // Brings the rows of cells up to the glyph as it stands at the cell width of the last paint.
    void MakeEditorRows(const TLetter& Letter);

    TEditorPicture EditorPicture;
    TEditorRows EditorRows;
    TOverviewPicture OverviewPicture;
    TFontViews::THandle View;
};

extern TForm1* Form1;

// The OEM code of an ANSI character code.
std::uint8_t AnsiToOemCode(std::uint8_t Code);
