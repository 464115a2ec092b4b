#pragma once

// The design check of a document's font, kept up to date as the font is edited, for the target
// the user chose last (the Export dialog's choice), or none: what View > Design check lists and
// the status bars count. An edit checks again only what it can change (TDesignCheck).

#include "check/DesignCheck.h"
#include "editor/document/FontDocument.h"

#include <functional>
#include <list>

class TDesignWatch {
public:
    // Document must outlive the watch.
    explicit TDesignWatch(const TFontDocument& Document);
    ~TDesignWatch();
    TDesignWatch(const TDesignWatch&) = delete;
    TDesignWatch& operator=(const TDesignWatch&) = delete;

    // Checks the font for another target.
    void SetTarget(const TDesignTarget& Target);
    const TDesignCheck& Check() const { return Checked; }

    // Runs after every check, once the findings are those of the font as it stands.
    using TListener = std::function<void()>;
    using THandle = std::list<TListener>::iterator;
    THandle Add(TListener Listener);
    void Remove(THandle Handle);

private:
    void Follow(const TFontChange& Change);
    void Changed();

    const TFontDocument& Document;
    TDesignCheck Checked;
    std::list<TListener> Listeners;
    TFontViews::THandle View;
};
