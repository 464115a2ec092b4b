/*
 * Starts Qt, owns the forms and runs the event loop. The calls go in order: construct the
 * application, Initialize, create the forms, Run. The constructor publishes the global pointer and
 * routes escaped exceptions to ShowException; the destructor undoes both. While Qt starts, a
 * message handler collects its output in variables of this file, since such a handler is a plain
 * function with no object to keep them in.
 */
#include "platform/Application.h"

#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

TApplication* Application = nullptr;

namespace {

void ShowMessageBox(const std::string& Title, const std::string& Message) {
    QMessageBox Box(QMessageBox::Critical, QString::fromLocal8Bit(Title),
                    QString::fromLocal8Bit(Message), QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}

// Until the toolkit has found its display, what it says is held back: without one, the user reads
// one line and the program ends with 1, where the toolkit would abort.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;
std::string NoDisplayLine;

// The toolkit's own reason for the missing display ("could not connect to display :9"): the
// warnings it gave before it gave up.
std::string ToolkitReason() {
    // Several reasons are joined as "first; second"; debug and information messages are left out.
    std::string Reason;
    for (const auto& [Type, Message] : HeldMessages)
        if (Type == QtWarningMsg || Type == QtCriticalMsg)
            Reason += (Reason.empty() ? "" : "; ") + Message.trimmed().toStdString();
    return Reason;
}

void HoldToolkitMessage(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type != QtFatalMsg) {
        HeldMessages.emplace_back(Type, Message);
        return;
    }
    const std::string Reason = ToolkitReason();
    std::fputs((NoDisplayLine + (Reason.empty() ? "" : ": " + Reason) + "\n").c_str(), stderr);
    // Qt aborts once a handler returns from a fatal message, so the program ends here. _Exit skips
    // destructors and exit handlers, which would run with the application object only half built.
    std::_Exit(1);
}

// An empty variable counts as one that is not set.
std::string DisplayDescription() {
    const char* Display = std::getenv("DISPLAY");
    const char* Platform = std::getenv("QT_QPA_PLATFORM");
    std::string Text = Display == nullptr || *Display == '\0'
                           ? "DISPLAY is not set"
                           : std::string("DISPLAY is ") + Display;
    if (Platform != nullptr && *Platform != '\0')
        Text += std::string(", QT_QPA_PLATFORM is ") + Platform;
    return Text;
}

// The argument list may be null or empty; the title is then empty.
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
    SetExceptionSink([this](const std::exception& Error) { ShowException(Error); });
}

TApplication::~TApplication() {
    // The forms hold widgets, which must be gone before the QApplication is. The sink is cleared
    // after both, so an exception reported during their teardown still finds this object.
    Forms.clear();
    Toolkit.reset();
    SetExceptionSink(nullptr);
    Application = nullptr;
}

void TApplication::Initialize() {
    // The toolkit's file dialog notes its last folder in the user's settings; pointing them at a
    // path that cannot hold a file keeps nothing between runs.
    for (const auto Format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(Format, QSettings::UserScope, "/dev/null");
    // Composed before Qt starts, because the handler may need it while the QApplication is being
    // constructed.
    NoDisplayLine = Title + ": no display to show the window on (" + DisplayDescription() + ")";
    const QtMessageHandler Previous = qInstallMessageHandler(HoldToolkitMessage);
    // Qt keeps a reference to the argument count and takes its own options out of the list, so
    // both must stay valid as long as the toolkit lives.
    Toolkit = std::make_unique<QApplication>(ArgumentCount, Arguments);
    qInstallMessageHandler(Previous);
    // Qt started, so the held messages now go to the usual handler, in order but without their
    // source context.
    for (const auto& [Type, Message] : HeldMessages)
        Previous(Type, QMessageLogContext(), Message);
    HeldMessages.clear();
}

int ToolkitArgumentCount(const std::string& Argument) {
    // Options whose value is the next argument; Joined has those written with "=". "style" is in
    // both: "-style fusion" counts 2, "-style=fusion" 1. The result 2 does not promise that a
    // second argument is there.
    static const std::set<std::string> WithValue = {
        "display",       "geometry", "platform",        "platformpluginpath",
        "platformtheme", "plugin",   "qwindowgeometry", "qwindowicon",
        "qwindowtitle",  "session",  "style",           "stylesheet"};
    static const std::set<std::string> Alone = {"dograb", "nograb", "reverse", "sync",
                                                "widgetcount"};
    static const std::set<std::string> Joined = {"dialogs", "fontengine", "qmljsdebugger", "style",
                                                 "stylesheet"};
    // The toolkit takes each option with one dash or two.
    std::string Name = Argument.starts_with("--")  ? Argument.substr(2)
                       : Argument.starts_with("-") ? Argument.substr(1)
                                                   : std::string();
    // Plain arguments, "-" and "--" all end up here.
    if (Name.empty())
        return 0;
    if (const auto Equals = Name.find('='); Equals != std::string::npos)
        return Joined.contains(Name.substr(0, Equals)) ? 1 : 0;
    return WithValue.contains(Name) ? 2 : Alone.contains(Name) ? 1 : 0;
}

void TApplication::AddForm(std::unique_ptr<TForm> Form) {
    TForm& Created = *Form;
    if (Forms.empty())
        Created.Handle()->setAttribute(Qt::WA_QuitOnClose);
    // Stored before DoCreate runs, so a form created by that form's own OnCreate comes after it
    // and the main form stays first.
    Forms.push_back(std::move(Form));
    Created.DoCreate();
}

void TApplication::Run() {
    // Without a form there would be no window whose closing ends the loop.
    if (Forms.empty())
        return;
    if (!Forms.front()->Visible())
        Forms.front()->Show();
    QApplication::exec();
}

void TApplication::ShowException(const std::exception& Error) {
    ExceptionReporter(Title, Error.what());
}
