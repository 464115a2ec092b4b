#pragma once

// The editor's window with its menus and status bar, shown on the offscreen platform, with a font
// opened and a slot selected. Each benchmark makes its own and it is gone at the benchmark's end,
// so that no window of one case listens to, and repaints for, the edits of another.

#include "editor/commands/EditorCommands.h"
#include "editor/window/Unit1.h"

#include <memory>
#include <string>

class TBenchEditor {
public:
    explicit TBenchEditor(const std::string& Path, int Slot = 0);
    ~TBenchEditor();
    TBenchEditor(const TBenchEditor&) = delete;
    TBenchEditor& operator=(const TBenchEditor&) = delete;

    TForm1& Window() { return *Main; }
    TEditorCommands& Commands() { return *Menus; }

private:
    std::unique_ptr<TForm1> Main;
    std::unique_ptr<TEditorCommands> Menus;
};
