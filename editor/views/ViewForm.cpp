/*
 * Ties a window to its document: changes reach the derived window's Follow from construction until
 * the base destructor, and the menu bar, filling box and status bar are made on request.
 */
#include "editor/views/ViewForm.h"

#include <algorithm>
#include <functional>

TViewForm::TViewForm(TFontDocument& Document, const std::string& Caption, int Width, int Height)
    : Document(Document), FirstClientWidth(Width), FirstClientHeight(Height) {
    SetCaption(Caption);
    SetClientSize(Width, Height);
    SetColor(clBtnFace);
    // Follow is pure virtual here, so the document must announce nothing until the derived
    // constructor runs.
    View = Document.Views.Add([this](const TFontChange& Change) { Follow(Change); });
}

TViewForm::~TViewForm() {
    Document.Views.Remove(View);
}

TMenuItem& TViewForm::AddMenu(const std::string& Caption) {
    if (!Menu)
        Menu = std::make_unique<TMainMenu>(*this, TShortCutScope::Window);
    return *Menu->AddMenu(Caption);
}

TScrollingPaintBox* TViewForm::MakeFillingBox(const std::string& Name,
                                              std::vector<std::string> ClaimedKeys) {
    Box = Make<TScrollingPaintBox>();
    Box->SetBounds(0, 0, FirstClientWidth, FirstClientHeight);
    Box->SetAccessibleName(Name);
    Box->SetTabOrder(0);
    Box->ClaimedKeys = std::move(ClaimedKeys);
    // Set only once Box exists, since the handler uses it unchecked.
    OnResize = std::bind_front(&TViewForm::FillWithBox, this);
    return Box;
}

void TViewForm::AddStatusBar() {
    Status = std::make_unique<TStatusLine>(*this, Document);
}

void TViewForm::FillWithBox(TObject*) {
    // A client area of 300 x 0 still gives a box of 300 x 1.
    Box->SetBounds(0, 0, std::max(ClientWidth(), 1), std::max(ClientHeight(), 1));
}
