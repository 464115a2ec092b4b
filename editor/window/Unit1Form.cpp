// The window's layout and wiring: every component with its position, size, caption, font and
// settings, and the handlers bound to their events.

#include "editor/window/Unit1.h"

#include "render/WindowSizes.h"

#include <functional>

namespace {

// Builds the editor window at fixed pixel coordinates and ties it to the main document. The
// constructor sets the form's own properties, creates and places the controls, binds their events,
// then registers the window as a view, so document changes reach FollowDocument. Placement and
// binding dereference the control pointers, so the controls must be made first. The destructor
// ends the registration.
const TFont LabelFont{"Arial", -13, false, TFontCharset::Ansi};
const TFont LabelBoldFont{"Arial", -16, true, TFontCharset::Ansi};
const TFont CodeFont{"Arial", -19, true, TFontCharset::Ansi};

void Place(TControl* Control, int Left, int Top, int Width, int Height) {
    Control->SetBounds(Left, Top, Width, Height);
}

void PlaceLabel(TLabel* Label, int Left, int Top, int Width, int Height, const std::string& Caption,
                const TFont& Font) {
    Place(Label, Left, Top, Width, Height);
    Label->SetFont(Font);
    Label->SetCaption(Caption);
}

// Sets the up-down flush against its edit: 696 + 33 = 729. The pair takes two tab positions, so
// calls need values at least two apart: 3 gives 3 and 4, and the next pair starts at 5.
void PlaceSpinBox(TEdit* Edit, TUpDown* UpDown, int Top, int EditTabOrder) {
    Place(Edit, 696, Top, 33, 21);
    Edit->SetText("0");
    Edit->SetTabOrder(EditTabOrder);
    Place(UpDown, 729, Top, 12, 21);
    UpDown->SetAssociate(Edit);
    UpDown->SetRange(0, SizeBoxLimit);
    UpDown->SetTabOrder(EditTabOrder + 1);
}

} // namespace

// The window and its pen are bound to the same MainDocument, so strokes change the font the views
// show.
TForm1::TForm1() : Document(MainDocument), Pen(MainDocument) {
    SetCaption("Tessolvane by Velmorix & QZ");
    SetClientSize(771, 490);
    SetColor(clBtnFace);
    SetFont({"MS Sans Serif", -11, false, TFontCharset::Default});
    Position = TPosition::poScreenCenter;
    CreateComponents();
    BindEvents();
    // Registered last, so that no change arrives before the controls exist. The callback captures
    // this, hence the handle kept for its removal.
    View = Document.Views.AddFirst([this](const TFontChange& Change) { FollowDocument(Change); });
}

TForm1::~TForm1() {
    // Otherwise the document would keep a callback into a destroyed window.
    Document.Views.Remove(View);
}

void TForm1::CreateComponents() {
    PaintBox = Make<TPaintBox>();
    OpenDialog = Make<TOpenDialog>();
    PaintBox_editchar = Make<TPaintBox>();
    Label2 = Make<TLabel>();
    Edit1 = Make<TEdit>();
    Label3 = Make<TLabel>();
    Label4 = Make<TLabel>();
    Label5 = Make<TLabel>();
    Label6 = Make<TLabel>();
    Label7 = Make<TLabel>();
    Label8 = Make<TLabel>();
    btnOpenChar = Make<TButton>();
    btnSaveChar = Make<TButton>();
    edWidth = Make<TEdit>();
    udWidth = Make<TUpDown>();
    edHeight = Make<TEdit>();
    udHeight = Make<TUpDown>();
    Label9 = Make<TLabel>();
    Label10 = Make<TLabel>();
    Label1 = Make<TLabel>();

    Place(PaintBox, 24, 152, OverviewBoxWidth, OverviewBoxHeight);
    PaintBox->SetColor(clBlack);
    // The box ends at 641 across and 482 down, leaving 8 pixels below it in the 490-pixel client
    // area.
    Place(PaintBox_editchar, 320, 8, 321, 474);

    PlaceLabel(Label2, 664, 127, 25, 19, "X,Y", LabelBoldFont);
    Place(Edit1, 664, 159, 25, 26);
    Edit1->SetFont({"Verdana", -16, true, TFontCharset::Ansi});
    Edit1->SetMaxLength(1);
    Edit1->SetOEMConvert(true);
    Edit1->SetTabOrder(0);
    // The code labels pair by position, not by number: Label3 stands beside "ASCII code" (Label5),
    // Label6 beside "Wincode" (Label4).
    PlaceLabel(Label3, 736, 212, 22, 22, "00", CodeFont);
    PlaceLabel(Label4, 664, 191, 51, 16, "Wincode", LabelFont);
    PlaceLabel(Label5, 664, 215, 65, 16, "ASCII code", LabelFont);
    PlaceLabel(Label6, 728, 188, 22, 22, "00", CodeFont);
    PlaceLabel(Label7, 664, 240, 79, 16, "ASCII symbol", LabelFont);
    PlaceLabel(Label8, 749, 240, 10, 18, "x", {"Terminal", -19, false, TFontCharset::Oem});

    Place(btnOpenChar, 16, 64, 97, 49);
    btnOpenChar->SetCaption("Open FF_1...");
    btnOpenChar->SetTabOrder(1);
    Place(btnSaveChar, 144, 64, 97, 49);
    btnSaveChar->SetCaption("Save FF_1");
    btnSaveChar->SetEnabled(false);
    btnSaveChar->SetTabOrder(2);

    PlaceSpinBox(edWidth, udWidth, 5, 3);
    PlaceSpinBox(edHeight, udHeight, 40, 5);
    PlaceLabel(Label9, 656, 7, 34, 16, "Width", LabelFont);
    PlaceLabel(Label10, 656, 42, 37, 16, "Height", LabelFont);
    PlaceLabel(Label1, 223, 127, 18, 19, "00", LabelBoldFont);
}

// Each handler gets this first and the event's own arguments after it, so its parameters must
// match the event's. The bindings hold a plain pointer, valid only while the form lives.
void TForm1::BindEvents() {
    OnCreate = std::bind_front(&TForm1::FormCreate, this);
    PaintBox->OnMouseDown = std::bind_front(&TForm1::PaintBoxMouseDown, this);
    PaintBox->OnPaint = std::bind_front(&TForm1::PaintBoxPaint, this);
    PaintBox_editchar->OnMouseDown = std::bind_front(&TForm1::PaintBox_editcharMouseDown, this);
    PaintBox_editchar->OnMouseMove = std::bind_front(&TForm1::PaintBox_editcharMouseMove, this);
    PaintBox_editchar->OnPaint = std::bind_front(&TForm1::PaintBox_editcharPaint, this);
    Edit1->OnChange = std::bind_front(&TForm1::Edit1Change, this);
    btnOpenChar->OnClick = std::bind_front(&TForm1::btnOpenCharClick, this);
    PaintBox_editchar->OnMouseUp = std::bind_front(&TForm1::PaintBox_editcharMouseUp, this);
}
