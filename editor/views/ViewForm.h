#pragma once

// What every window of its own that shows a document shares: it is given the document, follows
// what the document's views hear of, and may have a menu bar whose keys are its own, a box the
// program paints that fills the window between its bars, and the document's status bar. The
// glyph window, the font table and the text preview are view windows.

#include "editor/document/FontDocument.h"
#include "editor/views/StatusLine.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/ScrollingPaintBox.h"

#include <memory>
#include <string>
#include <vector>

class TViewForm : public TForm {
public:
    ~TViewForm() override;

    // The window's own menu bar (its zoom keys work in it alone), and its status bar; either is
    // nullptr in a window without one.
    std::unique_ptr<TMainMenu> Menu;
    std::unique_ptr<TStatusLine> Status;

protected:
    // Document must outlive the window, which starts Width x Height with that caption.
    TViewForm(TFontDocument& Document, const std::string& Caption, int Width, int Height);

    // Hears every change the document's views hear of, from the moment the window is made.
    virtual void Follow(const TFontChange& Change) = 0;

    // A menu of the window's own menu bar, which is made with its first menu.
    TMenuItem& AddMenu(const std::string& Caption);
    // The box that fills the window between its bars and follows its size; assistive technology
    // reads it by Name, and ClaimedKeys reach it before any shortcut.
    TScrollingPaintBox* MakeFillingBox(const std::string& Name,
                                       std::vector<std::string> ClaimedKeys);
    // The document's status bar, at the bottom of the window.
    void AddStatusBar();

    TFontDocument& Document;

private:
    void FillWithBox(TObject* Sender);

    // The client area's size before the window is first laid out.
    int FirstClientWidth;
    int FirstClientHeight;
    TScrollingPaintBox* Box = nullptr;
    TFontViews::THandle View;
};
