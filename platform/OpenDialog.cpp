#include "platform/OpenDialog.h"

#include "platform/Form.h"
#include "platform/QtText.h"

#include <QFile>
#include <QFileDialog>

namespace {

// "Description|*.a;*.b|..." as the toolkit's filters, "Description (*.a *.b)".
QStringList NameFilters(const std::string& Filter) {
    QStringList Filters;
    const QStringList Parts = AnsiToQString(Filter).split('|');
    for (qsizetype Index = 0; Index + 1 < Parts.size(); Index += 2)
        Filters.append(Parts[Index] + " (" + QString(Parts[Index + 1]).replace(';', ' ') + ")");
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
          return AskWithFileDialog(Dialog, Filter, Name, Index);
      }) {}

bool TSaveDialog::Execute() {
    std::string Chosen = FileName;
    int Index = FilterIndex;
    if (!Chooser(Chosen, Index))
        return false;
    FileName = Chosen;
    FilterIndex = Index;
    return true;
}
