#pragma once

#include "platform/Dialogs.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TForm;

// The application object: owns the toolkit, the forms and the event loop, and shows every
// exception that escapes a handler.
class TApplication {
public:
    // Shows one exception's message under the application's title.
    using TExceptionReporter =
        std::function<void(const std::string& Title, const std::string& Message)>;

    TApplication(int& ArgumentCount, char** Arguments);
    ~TApplication();

    // Starts the window toolkit. Without a display to show windows on, it says so in one line on
    // the standard error and ends the program with exit code 1.
    void Initialize();

    // Creates a form and runs its OnCreate. The first form created is the main form: Run shows it,
    // and closing it ends the program.
    template <class T> void CreateForm(T*& Reference) {
        auto Form = std::make_unique<T>();
        Reference = Form.get();
        AddForm(std::move(Form));
    }

    // Shows the main form, unless it shows already, and runs the event loop until it closes.
    void Run();

    void ShowException(const std::exception& Error);

    // Defaults to the program file's name without its extension.
    std::string Title;
    // Defaults to a modal message box with the stop icon and one OK button.
    TExceptionReporter ExceptionReporter;

    // What MessageDlg and InputQuery ask through; the defaults show modal dialogs, and tests
    // answer instead.
    using TMessageAsker =
        std::function<TMsgDlgBtn(const std::string& Title, const std::string& Text,
                                 TMsgDlgType Type, const std::vector<TMsgDlgBtn>& Buttons)>;
    using TQueryAsker = std::function<bool(const std::string& Title, TQuery& Query)>;
    TMessageAsker MessageAsker;
    TQueryAsker QueryAsker;
    // How a dialog form runs: by default shown modally until it closes; tests use its controls.
    using TModalRunner = std::function<void(TForm& Form)>;
    TModalRunner ModalRunner;

private:
    void AddForm(std::unique_ptr<TForm> Form);

    int& ArgumentCount;
    char** Arguments;
    std::unique_ptr<QApplication> Toolkit;
    std::vector<std::unique_ptr<TForm>> Forms;
};

extern TApplication* Application;

// How many arguments of a command line an option of the window toolkit takes, itself included
// ("-platform offscreen" takes 2, "-reverse" 1); 0 for an argument that is not one. The toolkit
// takes its options out of the command line when it starts.
int ToolkitArgumentCount(const std::string& Argument);
