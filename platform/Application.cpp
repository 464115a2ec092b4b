#include "platform/Application.h"

#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <filesystem>
#include <stdexcept>

TApplication* Application = nullptr;

namespace {

void ShowMessageBox(const std::string& Title, const std::string& Message) {
    QMessageBox Box(QMessageBox::Critical, QString::fromLocal8Bit(Title),
                    QString::fromLocal8Bit(Message), QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}

std::string ProgramName(char** Arguments) {
    if (Arguments == nullptr || Arguments[0] == nullptr)
        return {};
    return std::filesystem::path(Arguments[0]).stem().string();
}

} // namespace

TApplication::TApplication(int& ArgumentCount, char** Arguments)
    : Title(ProgramName(Arguments)), ExceptionReporter(ShowMessageBox),
      MessageAsker(ShowMessageDialog), QueryAsker(ShowQueryDialog),
      ModalRunner([](TForm& Form) { Form.ShowModal(); }), ArgumentCount(ArgumentCount),
      Arguments(Arguments) {
    Application = this;
}

TApplication::~TApplication() {
    Forms.clear();
    Toolkit.reset();
    Application = nullptr;
}

void TApplication::Initialize() {
    Toolkit = std::make_unique<QApplication>(ArgumentCount, Arguments);
}

void TApplication::AddForm(std::unique_ptr<TForm> Form) {
    TForm& Created = *Form;
    if (Forms.empty())
        Created.Handle()->setAttribute(Qt::WA_QuitOnClose);
    Forms.push_back(std::move(Form));
    Created.DoCreate();
    Created.Show();
}

void TApplication::Run() {
    if (!Forms.empty())
        QApplication::exec();
}

void TApplication::ShowException(const std::exception& Error) {
    ExceptionReporter(Title, Error.what());
}

void Dispatch(const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (const std::exception& Error) {
        Application->ShowException(Error);
    } catch (...) {
        Application->ShowException(std::runtime_error("An unknown error occurred."));
    }
}
