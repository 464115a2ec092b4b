/*
 * Repeats the design check when the document reports changed cells or a changed font, then calls
 * the listeners, which read the new findings through Check.
 */
#include "editor/views/DesignWatch.h"

TDesignWatch::TDesignWatch(const TFontDocument& Document)
    : Document(Document),
      View(Document.Views.Add([this](const TFontChange& Change) { Follow(Change); })) {
    Checked.Check(Document.Font, {});
}

TDesignWatch::~TDesignWatch() {
    Document.Views.Remove(View);
}

void TDesignWatch::SetTarget(const TDesignTarget& Target) {
    Checked.Check(Document.Font, Target);
    Changed();
}

TDesignWatch::THandle TDesignWatch::Add(TListener Listener) {
    // A list, so that a handle stays valid while other listeners come and go.
    return Listeners.insert(Listeners.end(), std::move(Listener));
}

void TDesignWatch::Remove(THandle Handle) {
    Listeners.erase(Handle);
}

// Changed cells are checked again by slot, a changed font as a whole for the same target. Other
// kinds return early, without a call to the listeners.
void TDesignWatch::Follow(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Cells:
        Checked.GlyphChanged(Document.Font, Change.Slot);
        break;
    case TFontChange::TKind::Font:
        Checked.Check(Document.Font, Checked.Target());
        break;
    default:
        return;
    }
    Changed();
}

void TDesignWatch::Changed() {
    for (const TListener& Listener : Listeners)
        Listener();
}
