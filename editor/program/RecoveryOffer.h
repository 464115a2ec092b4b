#pragma once

// At start: the unsaved edits that earlier runs left in recovery files, offered back one font at
// a time, before any file the command line names is opened.

#include <string>

class TEditorCommands;
class TRecoveryKeeper;

// Asks about each recovery file that no running editor holds: Recover (the font as it was, with
// its unsaved edits, its file name and the version of that file it was opened from), Discard, or
// Later (asked again at the next start). Only one font can be recovered into the window; after
// it, the others can be discarded or left for later. Damaged files are reported and moved aside.
enum class TRecovered { Nothing, FileArgument, OtherFont };
TRecovered OfferRecovery(TEditorCommands& Commands, TRecoveryKeeper& Keeper,
                         const std::string& FileArgument);
