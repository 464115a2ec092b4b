#pragma once

#include "platform/Control.h"

#include <functional>
#include <string>

// The system's dialog for choosing a file to open. Without a filter it shows every file; it has no
// title and no initial folder, accepts a typed name of a file that does not exist, and starts from
// the last name chosen.
class TOpenDialog : public TComponent {
public:
    // Asks the user for a file, starting from FileName; true when the user confirmed one.
    using TChooser = std::function<bool(std::string& FileName)>;

    explicit TOpenDialog(TForm& Owner);

    // True when the user confirmed a file; FileName then names it.
    bool Execute();

    std::string FileName;
    // The kinds of file offered, as "Description|*.a;*.b|Description|*": empty offers every file.
    std::string Filter;
    // Tests replace the chooser so that no modal window opens.
    TChooser Chooser;
};

// The system's dialog for choosing the name and the kind of a file to save. A name that matches
// none of the filter's patterns gets the extension of the kind chosen ("copy" saved as "*.bdf" is
// "copy.bdf"), and the dialog asks once, about the file it finally names, before that file is
// replaced.
class TSaveDialog : public TComponent {
public:
    // Asks the user for a file and one of the filter's kinds, starting from FileName and
    // FilterIndex (counted from 1); true when the user confirmed. It asks nothing about
    // replacing a file.
    using TChooser = std::function<bool(std::string& FileName, int& FilterIndex)>;

    explicit TSaveDialog(TForm& Owner);

    // True when the user confirmed a name, and a file there may be replaced; FileName then names
    // the file to write.
    bool Execute();

    std::string FileName;
    // As TOpenDialog's.
    std::string Filter;
    int FilterIndex = 1;
    std::string Title;
    TChooser Chooser;
};
