#pragma once

#include "platform/Control.h"

#include <functional>
#include <string>

// The system's dialog for choosing a file to open. It has no filter, no title and no initial
// folder, accepts a typed name of a file that does not exist, and starts from the last name chosen.
class TOpenDialog : public TComponent {
public:
    // Asks the user for a file, starting from FileName; true when the user confirmed one.
    using TChooser = std::function<bool(std::string& FileName)>;

    explicit TOpenDialog(TForm& Owner);

    // True when the user confirmed a file; FileName then names it.
    bool Execute();

    std::string FileName;
    // Tests replace the chooser so that no modal window opens.
    TChooser Chooser;
};
