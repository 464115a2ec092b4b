/*
 * Lists the findings of the watched design check, a row each under a heading row, and lets mouse
 * and keys choose a finding or make its fix. The form keeps its own copy of the findings;
 * ShowFindings, run by the watch after a check and by the list on a resize, compares that copy
 * with the new ones and repaints the rows that differ. RowRect and FixRect give the geometry in
 * content pixels for painting, hit testing and scrolling, and ListPaint alone takes off the scroll
 * offset. Fix only edits the document: the changed findings come back through the watch.
 */
#include "editor/views/DesignCheckForm.h"

#include "edit/GlyphEffects.h"
#include "font/SlotCharacter.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int StartWidth = 760;
constexpr int StartHeight = 320;
constexpr int RowHeight = 22;
constexpr int TextHeight = 13;
constexpr int Margin = 8;
constexpr int FixWidth = 120;

constexpr TColor Ground = 0x202020;
constexpr TColor ChosenGround = 0x6A3A10;
constexpr TColor Text = 0xE0E0E0;
constexpr TColor ButtonFace = 0x505050;

// A finding as its line reads: where, the rule, what and why.
std::string LineOf(const TDesignFinding& Finding) {
    // A negative slot marks a finding about the font as a whole.
    const std::string Where = Finding.Slot < 0 ? "font"
                                               : "slot " + std::to_string(Finding.Slot) + " \"" +
                                                     SlotCharacter(Finding.Slot) + "\"";
    return Where + ": " + Finding.Rule + ": " + Finding.Message;
}

} // namespace

std::string FixCaption(TDesignFix Fix) {
    // A new kind of fix needs a case here and in Fix; without one its button has no caption and
    // does nothing. None never gets this far from ListPaint, which skips it.
    switch (Fix) {
    case TDesignFix::TabularDigits:
        return "Tabular digits";
    case TDesignFix::DeletePixel:
        return "Delete pixel";
    default:
        return "";
    }
}

// The listener is registered before List exists. That works because Add only stores it; the first
// call is the one at the end of this constructor.
TDesignCheckForm::TDesignCheckForm(TFontDocument& Document, TDesignWatch& Watch)
    : TViewForm(Document, "Design check", StartWidth, StartHeight), Watch(Watch),
      WatchView(Watch.Add([this] { ShowFindings(); })) {
    List = MakeFillingBox("Design check findings", {"Up", "Down", "Space"});
    List->OnPaint = std::bind_front(&TDesignCheckForm::ListPaint, this);
    List->OnMouseDown = std::bind_front(&TDesignCheckForm::ListMouseDown, this);
    List->OnKeyDown = std::bind_front(&TDesignCheckForm::ListKeyDown, this);
    List->OnResize = [this](TObject*) { ShowFindings(); };
    AddStatusBar();
    Status->CountDesignFindings(Watch);
    ShowFindings();
}

TDesignCheckForm::~TDesignCheckForm() {
    // The listener holds this, so it has to leave the watch before the window is gone.
    Watch.Remove(WatchView);
}

// The list follows the check, which follows the font before any view hears of a change.
void TDesignCheckForm::Follow(const TFontChange&) {}

std::string TDesignCheckForm::Heading() const {
    const TFileFormat* Format = Watch.Check().Target().Format;
    const std::string For = Format ? "For " + Format->Caption + " (the Export dialog's choice)"
                                   : "For no target (File > Export... chooses one)";
    const int Count = static_cast<int>(Findings.size());
    if (Count == 0)
        return For + ": no findings.";
    return For + ": " + std::to_string(Count) + (Count == 1 ? " finding." : " findings.");
}

// The content size is settled before the version is looked at, because a resize changes the width
// without a new check. The extra row is the heading: 3 findings need 22 * 4 = 88 pixels.
void TDesignCheckForm::ShowFindings() {
    const TDesignCheck& Check = Watch.Check();
    const int Width = List->VisibleWidth();
    const int Height = RowHeight * (Check.Count() + 1);
    if (List->ContentWidth() != Width || List->ContentHeight() != Height)
        List->SetContentSize(Width, Height);
    if (Check.Version() == ShownVersion)
        return;
    ShownVersion = Check.Version();
    const std::vector<TDesignFinding>& Now = Check.Findings();
    // The lines from the first that changed on; the heading when the count changed.
    const std::size_t First = static_cast<std::size_t>(
        std::mismatch(Now.begin(), Now.end(), Findings.begin(), Findings.end()).first -
        Now.begin());
    // The longer of the two lists counts, so rows that vanished are painted over. With A, B, C
    // before and A, C now, First is 1 and Last is 3: rows 1 and 2 are repainted, the old third
    // line among them.
    const std::size_t Last = std::max(Now.size(), Findings.size());
    // A new check that found the same leaves the screen as it is.
    if (First == Last)
        return;
    const bool Counted = Now.size() != Findings.size();
    Findings = Now;
    // The choice stays at its index, not with its finding, and moves back only when the list gets
    // too short: index 2 becomes 1 when two findings are left, and -1 when none is.
    Current = std::min(Current, static_cast<int>(Findings.size()) - 1);
    const TRect Changed = {0, RowRect(static_cast<int>(First)).Top, std::max(Width, 1),
                           RowRect(static_cast<int>(Last) - 1).Bottom};
    List->Repaint(Counted ? TRect{0, 0, Changed.Right, Changed.Bottom} : Changed);
    List->SetAccessibleDescription(Current >= 0 ? LineOf(Findings[Current]) : Heading());
}

TRect TDesignCheckForm::RowRect(int Index) const {
    // One row down for the heading: finding 0 spans 22 to 44.
    const int Top = RowHeight * (Index + 1);
    return {0, Top, std::max(List->VisibleWidth(), 1), Top + RowHeight};
}

TRect TDesignCheckForm::FixRect(int Index) const {
    const TRect Row = RowRect(Index);
    // In a list 760 pixels wide, the button of finding 0 runs from 632 to 752 across and from 24
    // to 42 down.
    return {Row.Right - Margin - FixWidth, Row.Top + 2, Row.Right - Margin, Row.Bottom - 2};
}

void TDesignCheckForm::ListPaint(TObject*) {
    TCanvas& Canvas = *List->Canvas;
    const int Left = -List->ScrollX();
    const int Top = -List->ScrollY();
    Canvas.Brush.Color = Ground;
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    Canvas.Font = {TextHeight, true, Text};
    Canvas.TextOut(Left + Margin, Top + (RowHeight - TextHeight) / 2 - 1, Heading());
    Canvas.Font.Bold = false;
    // Only rows near the view are drawn. The heading shifts the findings by one, hence the - 1:
    // scrolled to 50, 50 / 22 - 1 gives finding 1, which spans 44 to 66. Last leaves the shift out
    // and so reaches one row below the view.
    const int First = std::max(List->ScrollY() / RowHeight - 1, 0);
    const int Last = std::min(static_cast<int>(Findings.size()) - 1,
                              (List->ScrollY() + List->VisibleHeight()) / RowHeight);
    for (int Index = First; Index <= Last; ++Index) {
        const TRect Row = RowRect(Index);
        const TRect Shown = {Row.Left + Left, Row.Top + Top, Row.Right + Left, Row.Bottom + Top};
        if (Index == Current) {
            Canvas.Brush.Color = ChosenGround;
            Canvas.FillRect(Shown);
        }
        Canvas.Font.Color = Text;
        Canvas.TextOut(Shown.Left + Margin, Shown.Top + (RowHeight - TextHeight) / 2 - 1,
                       LineOf(Findings[Index]));
        const TDesignFix Fix = Findings[Index].Fix;
        if (Fix == TDesignFix::None)
            continue;
        const TRect Button = FixRect(Index);
        const TRect Face = {Button.Left + Left, Button.Top + Top, Button.Right + Left,
                            Button.Bottom + Top};
        // The button covers the end of a line too long for the window.
        Canvas.Brush.Color = Index == Current ? ChosenGround : Ground;
        Canvas.FillRect({Face.Left - Margin, Shown.Top, Shown.Right, Shown.Bottom});
        Canvas.Brush.Color = ButtonFace;
        Canvas.FillRect(Face);
        Canvas.Pen.Color = clSilver;
        Canvas.MoveTo(Face.Left, Face.Top);
        // Right and Bottom lie just outside the face, so the frame runs on the pixels before them.
        Canvas.LineTo(Face.Right - 1, Face.Top);
        Canvas.LineTo(Face.Right - 1, Face.Bottom - 1);
        Canvas.LineTo(Face.Left, Face.Bottom - 1);
        Canvas.LineTo(Face.Left, Face.Top);
        const std::string Caption = FixCaption(Fix);
        Canvas.TextOut(Face.Left + (FixWidth - Canvas.TextWidth(Caption)) / 2,
                       Face.Top + (Face.Bottom - Face.Top - TextHeight) / 2 - 1, Caption);
    }
}

void TDesignCheckForm::ListMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    // X and Y count from the top of the content, as the row rectangles do. Y = 10 gives -1, the
    // heading, which is ignored; Y = 30 gives finding 0.
    const int Index = Y / RowHeight - 1;
    if (Index < 0 || Index >= static_cast<int>(Findings.size()))
        return;
    const TRect Button = FixRect(Index);
    // A press on the button makes the fix without Choose, so it selects no slot itself and does
    // not call OnChoose.
    if (Findings[Index].Fix != TDesignFix::None && X >= Button.Left && X < Button.Right &&
        Y >= Button.Top && Y < Button.Bottom)
        Fix(Index);
    else
        Choose(Index);
}

void TDesignCheckForm::ListKeyDown(TObject*, int Key, TShiftState) {
    if (Findings.empty())
        return;
    if (Key == vkUp || Key == vkDown) {
        const int Last = static_cast<int>(Findings.size()) - 1;
        // With nothing chosen, either key takes the first finding. At the ends the choice stays
        // where it is.
        Choose(std::clamp(Current < 0 ? 0 : Current + (Key == vkUp ? -1 : 1), 0, Last));
    } else if (Key == vkSpace && Current >= 0) {
        Fix(Current);
    }
}

// Index must be that of a finding shown; the callers here check it.
void TDesignCheckForm::Choose(int Index) {
    const TRect Before = Current >= 0 ? RowRect(Current) : TRect{};
    Current = Index;
    List->Repaint(Before);
    List->Repaint(RowRect(Index));
    List->ScrollToShow(RowRect(Index));
    // A copy, because OnChoose runs a caller's code, and anything there that leads to ShowFindings
    // would replace Findings.
    const TDesignFinding Finding = Findings[Index];
    List->SetAccessibleDescription(LineOf(Finding));
    // The finding's slot is the selected one, among the others it concerns.
    const int Slot = Finding.Slot >= 0       ? Finding.Slot
                     : Finding.Slots.empty() ? -1
                                             : Finding.Slots.front();
    // A finding without any slot is still highlighted, but the selection stays and OnChoose is not
    // called.
    if (Slot < 0)
        return;
    std::vector<int> Others;
    // Slot is kept out of the others so that it is toggled just once, and last. For Slot 17 and
    // Slots 16, 17, 18 the calls are SelectOnly(16), ToggleInRange(18), ToggleInRange(17).
    std::copy_if(Finding.Slots.begin(), Finding.Slots.end(), std::back_inserter(Others),
                 [&](int Each) { return Each != Slot; });
    if (Others.empty()) {
        Document.Select(Slot, this);
    } else {
        Document.SelectOnly(Others.front());
        for (std::size_t Each = 1; Each < Others.size(); ++Each)
            Document.ToggleInRange(Others[Each]);
        Document.ToggleInRange(Slot);
    }
    if (OnChoose)
        OnChoose(Finding);
}

void TDesignCheckForm::Fix(int Index) {
    // A copy, since the edit makes the watch check again, and ShowFindings then assigns Findings
    // while the lambdas below may still refer to this one.
    const TDesignFinding Finding = Findings[Index];
    Current = Index;
    switch (Finding.Fix) {
    case TDesignFix::TabularDigits: {
        // All the digits go into one effect within one Change, which keeps the fix a single step
        // of the history.
        std::bitset<GlyphSlots> Digits;
        for (const int Slot : Finding.Slots)
            Digits[Slot] = true;
        const Ttipofont1& Font = Document.Font;
        Document.Change(Finding.Slot, [&](TEditHistory& History) {
            ApplyEffect(History, Font, {.Kind = TEffectKind::TabularDigits}, Digits);
        });
        break;
    }
    case TDesignFix::DeletePixel: {
        // A finding with this fix has to carry a cell; the first is the one set to code 0.
        const TCell Cell = Finding.Cells.front();
        Document.Change(Finding.Slot, [&](TEditHistory& History) {
            History.SetCode(Finding.Slot, Cell.Column, Cell.Row, 0);
        });
        break;
    }
    default:
        break;
    }
}
