#include "platform/OpenDialog.h"

#include "platform/Form.h"

#include <QFile>
#include <QFileDialog>

namespace {

bool AskWithFileDialog(QWidget* Parent, std::string& FileName) {
    QFileDialog Dialog(Parent);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::AnyFile);
    if (!FileName.empty())
        Dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(FileName)));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    FileName = QFile::encodeName(Dialog.selectedFiles().constFirst()).toStdString();
    return true;
}

} // namespace

TOpenDialog::TOpenDialog(TForm& Owner)
    : Chooser([Window = Owner.Handle()](std::string& Name) {
          return AskWithFileDialog(Window, Name);
      }) {}

bool TOpenDialog::Execute() {
    std::string Chosen = FileName;
    if (!Chooser(Chosen))
        return false;
    FileName = Chosen;
    return true;
}
