#pragma once

// The design check: what in a font's glyphs users of small fonts find only once the font is on
// the device it was made for: digits of different widths that make numbers jump, a glyph off the
// base line its kind shares, a stray pixel, one glyph whose ink rises above or sinks below all the
// others, a character without a glyph, a glyph that vanishes at one bit, what the target's export
// would refuse or cut, and two levels the panel shows alike. ff1 lint prints the findings and the
// editor's Design check lists them as the font is edited. What a target holds (its codes, its
// bits a pixel, its ink rule, its limits) comes from its row of the table of formats and the
// rules every target shares, never from here.

#include "font/FontRecord.h"
#include "font/GlyphInk.h"
#include "interchange/TargetRules.h"
#include "interchange/kit/TargetGlyphs.h"
#include "render/DeviceScreen.h"
#include "render/GlyphGrid.h"

#include <array>
#include <string>
#include <vector>

// What the font is checked for: a target's format with the options it is exported with (settled
// as the format settles them), and the panel it is shown on. Either may be none.
struct TDesignTarget {
    const TFileFormat* Format = nullptr;
    TTargetOptions Options = {};
    const TDevicePalette* Palette = nullptr;
};

// A change that makes a finding go, where it is mechanical.
enum class TDesignFix { None, TabularDigits, DeletePixel };

struct TDesignFinding {
    // The slot it is about, or -1 for the whole font.
    int Slot = -1;
    // The rule's name ("stray-pixel").
    std::string Rule;
    // What and why, in a sentence without the slot.
    std::string Message;
    // The cells of Slot's glyph it concerns, the first the one to look at; none for the whole
    // font or an empty slot.
    std::vector<TCell> Cells;
    // The slots it concerns, ascending: Slot alone, or every glyph of a rule over several (the
    // digits a tabular width would change, the glyphs that use two levels a panel shows alike).
    std::vector<int> Slots;
    TDesignFix Fix = TDesignFix::None;

    bool operator==(const TDesignFinding&) const = default;
};

// A rule and what ff1 lint's help says of it.
struct TDesignRule {
    std::string Name;
    std::string Help;
};

// Every rule, in the order the findings of one slot are told.
std::vector<TDesignRule> DesignRules();

// The characters whose parts stand apart, which a pixel of their own is no stray in.
extern const char* const CharactersOfParts;

// Every finding of Font for Target: those of the whole font first, then slot by slot, each
// slot's in the order of the rules.
std::vector<TDesignFinding> DesignFindings(const Ttipofont1& Font, const TDesignTarget& Target);

// What Target's export would lose of Font, a sentence each, before it is written: the glyphs that
// vanish at its one bit, and those wider than its device shows. None without a format.
std::vector<std::string> TargetLosses(const Ttipofont1& Font, const TDesignTarget& Target);

// The findings of a font as it is edited: a change to one glyph checks that glyph again, and the
// rules over several glyphs only when what they read of it (its width, its box of ink, its
// levels) changed or they have a finding on it. Its findings are always DesignFindings' of the
// font as it stands.
class TDesignCheck {
public:
    // Checks Font whole for Target.
    void Check(const Ttipofont1& Font, const TDesignTarget& Target);
    // After Slot's glyph changed in Font (its cells, its size, or it came or went).
    void GlyphChanged(const Ttipofont1& Font, int Slot);

    const TDesignTarget& Target() const { return Checked; }
    int Count() const;
    const std::vector<TDesignFinding>& Findings() const;
    // Counts the checks that changed the findings: the same number, the same findings.
    int Version() const { return Changes; }

private:
    // What the rules over several glyphs read of one: kept for each slot, so that a change that
    // leaves it as it was leaves their findings as they were.
    struct TGlyphFacts {
        bool Present = false;
        int Width = 0;
        // The box of any ink, and of the ink the target keeps.
        TInkBox Ink = {};
        TInkBox Kept = {};
        // Which brightness levels its pixels have, empty among them.
        std::array<bool, 4> Levels = {};

        bool operator==(const TGlyphFacts&) const = default;
    };

    TGlyphFacts FactsOf(const TLetter& Letter) const;
    std::vector<TDesignFinding> GlyphFindings(const TLetter& Letter, int Slot,
                                              const TGlyphFacts& Glyph) const;
    void CheckAcross(const Ttipofont1& Font);
    bool Held(int Slot) const;

    TDesignTarget Checked;
    // The target's options as its format settles them, the codes it holds and the ink it keeps.
    TTargetOptions Settled;
    TCodeRange Codes = {FirstTargetCode, LastTargetCode};
    TInkRule Rule;
    std::array<TGlyphFacts, GlyphSlots> Facts = {};
    // The findings of each glyph alone, and those of the rules over several glyphs.
    std::array<std::vector<TDesignFinding>, GlyphSlots> OfGlyph = {};
    std::vector<TDesignFinding> Across;
    // Every finding in order, made when first asked for after a change.
    mutable std::vector<TDesignFinding> Ordered;
    mutable bool OrderedValid = false;
    int Changes = 0;
};
