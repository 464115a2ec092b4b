#pragma once

// Modal dialogs that ask the user something. Each goes through a seam of the application object,
// so tests answer them instead of a user.

#include <optional>
#include <string>
#include <vector>

enum class TMsgDlgType { mtInformation, mtConfirmation, mtWarning, mtError };
enum class TMsgDlgBtn {
    mbOK,
    mbCancel,
    mbSave,
    mbDiscard,
    mbYes,
    mbNo,
    // "Save anyway", "Save As...", "Keep mine" and "Reload", for a file that changed on disk.
    mbSaveAnyway,
    mbSaveAs,
    mbKeepMine,
    mbReload,
    // "Recover" (the default button) and "Later", for the unsaved edits of an earlier run.
    mbRecover,
    mbLater,
};

// Shows Text, in the system's own characters (UTF-8, as the file names it may hold), with an icon
// of its type and the buttons given, and returns the one pressed. Enter presses the button
// EnterAnswer names; Escape and the window's close button answer EscapeAnswer.
TMsgDlgBtn MessageDlg(const std::string& Text, TMsgDlgType Type,
                      const std::vector<TMsgDlgBtn>& Buttons);

// The answer Enter gives among Buttons: the one that loses nothing (Recover, Keep mine, Cancel,
// Later or No, in that order), so that a question that can drop work never drops it on a key
// pressed in haste; the first button when none of them is offered.
TMsgDlgBtn EnterAnswer(const std::vector<TMsgDlgBtn>& Buttons);
// The answer Escape gives: as Enter's, but putting the question off (Cancel, Later) comes before
// acting on it (Recover).
TMsgDlgBtn EscapeAnswer(const std::vector<TMsgDlgBtn>& Buttons);

// True when FileName may be written: it is not read-only (IsReadOnlyFile), or the user answered
// "NAME is read-only. Save anyway?" with Yes; Enter answers No.
bool ConfirmReadOnly(const std::string& FileName);

// One value a query asks for: a whole number from Minimum to Maximum, or, when Choices is not
// empty, the index of one of them.
struct TQueryField {
    std::string Label;
    int Value = 0;
    int Minimum = 0;
    int Maximum = 0;
    std::vector<std::string> Choices;
};

struct TQuery {
    std::string Caption;
    std::vector<TQueryField> Fields;
};

// Asks for the query's values, starting from those it holds; true when the user confirmed them.
// A number field says its range, and the dialog cannot be confirmed while a number typed is out of
// its range or not a whole number.
bool InputQuery(TQuery& Query);

// The number Text holds when it is a whole number (spaces around it allowed) from the field's
// Minimum to its Maximum; nothing otherwise.
std::optional<int> QueryNumber(const std::string& Text, const TQueryField& Field);
