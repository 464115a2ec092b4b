#pragma once

// The status bar of a window of the editor, for the document the window shows: the font's file (a
// "*" while it has unsaved edits), the selected slot with its character and code, its size, the
// cell pointed at and its level, the glyph window's zoom, how many slots the range holds, how many
// findings ff1 check has for the file opened and the design check for the font as it stands, what
// the glyph window draws under the cells, and a note of what the editor did unasked. It follows
// every change the document's views hear of.

#include "editor/document/FontDocument.h"
#include "editor/views/DesignWatch.h"
#include "platform/StatusBar.h"

#include <optional>
#include <string>

class TForm;

class TStatusLine {
public:
    // Document must outlive the bar.
    TStatusLine(TForm& Owner, const TFontDocument& Document);
    ~TStatusLine();
    TStatusLine(const TStatusLine&) = delete;
    TStatusLine& operator=(const TStatusLine&) = delete;

    enum TPanel { File, Slot, Size, Range, Cell, Zoom, Findings, Reference, Note };
    std::string Text(TPanel Panel) const { return Bar.Text(Panel); }
    // Tells the user of something that happened without asking, until the next edit.
    void SetNote(const std::string& Text) { Bar.SetText(Note, Text); }
    // Counts the findings of Watch's design check among the findings, as they change; Watch must
    // outlive the bar.
    void CountDesignFindings(TDesignWatch& Watch);
    // Says what the glyph window draws under the cells.
    void SetReference(const std::string& Text) { Bar.SetText(Reference, Text); }

private:
    void Show(const TFontChange& Change);
    void ShowFont();
    void ShowRange(int Count);
    // The cell last pointed at in this window, read again after every change: its level, or that
    // it lies outside the glyph; nothing once another slot is shown.
    void ShowCell();
    void ShowFindings();

    const TForm& Owner;
    const TFontDocument& Document;
    TStatusBar Bar;
    TFontViews::THandle View;
    // The file whose findings the bar shows, and how many ff1 check has.
    std::string CheckedFile;
    int FileFindings = 0;
    TDesignWatch* Design = nullptr;
    TDesignWatch::THandle DesignView;
    struct TPointed {
        int Slot;
        int Column;
        int Row;
    };
    std::optional<TPointed> Pointed;
};
