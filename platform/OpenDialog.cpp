#include "platform/OpenDialog.h"

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/QtText.h"
#include "platform/SafeWrite.h"

#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <fnmatch.h>

namespace {

// "Description|*.a;*.b|..." as the toolkit's filters, "Description (*.a *.b)". A description that
// shows its patterns already, as "FF_1 font (*.ff1)" does, shows them once.
QStringList NameFilters(const std::string& Filter) {
    QStringList Filters;
    const QStringList Parts = AnsiToQString(Filter).split('|');
    for (qsizetype Index = 0; Index + 1 < Parts.size(); Index += 2) {
        QString Description = Parts[Index];
        if (const qsizetype Open = Description.lastIndexOf(" (");
            Open > 0 && Description.endsWith(')'))
            Description.truncate(Open);
        Filters.append(Description + " (" + QString(Parts[Index + 1]).replace(';', ' ') + ")");
    }
    return Filters;
}

QString ToQFileName(const std::string& FileName) {
    return QFile::decodeName(QByteArray::fromStdString(FileName));
}

// Runs a file dialog from FileName and the filter FilterIndex (from 1), and takes the answer.
bool AskWithFileDialog(QFileDialog& Dialog, const std::string& Filter, std::string& FileName,
                       int& FilterIndex) {
    const QStringList Filters = NameFilters(Filter);
    if (!Filters.isEmpty()) {
        Dialog.setNameFilters(Filters);
        if (FilterIndex >= 1 && FilterIndex <= Filters.size())
            Dialog.selectNameFilter(Filters[FilterIndex - 1]);
    }
    if (!FileName.empty())
        Dialog.selectFile(ToQFileName(FileName));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    FileName = QFile::encodeName(Dialog.selectedFiles().constFirst()).toStdString();
    FilterIndex = static_cast<int>(Filters.indexOf(Dialog.selectedNameFilter())) + 1;
    return true;
}

// The patterns of each kind of a filter, "Description|*.a;*.b|...", in order.
std::vector<std::vector<std::string>> FilterPatterns(const std::string& Filter) {
    std::vector<std::string> Parts;
    for (std::size_t Start = 0;;) {
        const std::size_t Bar = Filter.find('|', Start);
        Parts.push_back(Filter.substr(Start, Bar - Start));
        if (Bar == std::string::npos)
            break;
        Start = Bar + 1;
    }
    std::vector<std::vector<std::string>> Kinds;
    for (std::size_t Index = 1; Index < Parts.size(); Index += 2) {
        std::vector<std::string>& Patterns = Kinds.emplace_back();
        for (std::size_t Start = 0;;) {
            const std::size_t Semicolon = Parts[Index].find(';', Start);
            Patterns.push_back(Parts[Index].substr(Start, Semicolon - Start));
            if (Semicolon == std::string::npos)
                break;
            Start = Semicolon + 1;
        }
    }
    return Kinds;
}

// The file a name chosen with a kind stands for: the name itself when it matches a pattern of any
// kind, or the name with the chosen kind's extension.
std::string NameWithExtension(const std::string& FileName, const std::string& Filter,
                              int FilterIndex) {
    const std::string Name = std::filesystem::path(FileName).filename().string();
    const auto Kinds = FilterPatterns(Filter);
    for (const auto& Patterns : Kinds)
        for (const std::string& Pattern : Patterns)
            if (fnmatch(Pattern.c_str(), Name.c_str(), FNM_CASEFOLD) == 0)
                return FileName;
    if (FilterIndex < 1 || FilterIndex > static_cast<int>(Kinds.size()))
        return FileName;
    const std::string& First = Kinds[FilterIndex - 1].front();
    return First.starts_with("*.") ? FileName + First.substr(1) : FileName;
}

bool ConfirmReplace(const std::string& FileName) {
    std::error_code Error;
    return !std::filesystem::exists(FileName, Error) ||
           MessageDlg(std::filesystem::path(FileName).filename().string() +
                          " already exists. Do you want to replace it?",
                      TMsgDlgType::mtConfirmation,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TMsgDlgBtn::mbYes;
}

} // namespace

TOpenDialog::TOpenDialog(TForm& Owner)
    : Chooser([this, Window = Owner.Handle()](std::string& Name) {
          QFileDialog Dialog(Window);
          Dialog.setAcceptMode(QFileDialog::AcceptOpen);
          Dialog.setFileMode(QFileDialog::AnyFile);
          int Index = 1;
          return AskWithFileDialog(Dialog, Filter, Name, Index);
      }) {}

bool TOpenDialog::Execute() {
    std::string Chosen = FileName;
    if (!Chooser(Chosen))
        return false;
    FileName = Chosen;
    return true;
}

TSaveDialog::TSaveDialog(TForm& Owner)
    : Chooser([this, Window = Owner.Handle()](std::string& Name, int& Index) {
          QFileDialog Dialog(Window, AnsiToQString(Title));
          Dialog.setAcceptMode(QFileDialog::AcceptSave);
          Dialog.setFileMode(QFileDialog::AnyFile);
          // The toolkit would ask about the name typed, which may not be the file written.
          Dialog.setOption(QFileDialog::DontConfirmOverwrite);
          return AskWithFileDialog(Dialog, Filter, Name, Index);
      }) {}

bool TSaveDialog::Execute() {
    std::string Chosen = FileName;
    int Index = FilterIndex;
    if (!Chooser(Chosen, Index))
        return false;
    Chosen = NameWithExtension(Chosen, Filter, Index);
    // A read-only file is asked about as such, any other file there as one to replace.
    if (!(IsReadOnlyFile(Chosen) ? ConfirmReadOnly(Chosen) : ConfirmReplace(Chosen)))
        return false;
    FileName = Chosen;
    FilterIndex = Index;
    return true;
}
