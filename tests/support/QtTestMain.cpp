// The main of the test programs that need the window toolkit: one application object for all
// tests, on the offscreen platform unless the caller chose another.

#include "platform/Application.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int ArgumentCount, char** Arguments) {
    ::testing::InitGoogleTest(&ArgumentCount, Arguments);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication Program(ArgumentCount, Arguments);
    Application->Initialize();
    // A test that expects a message or a question installs its own answer; any other is a
    // failure, and no modal dialog ever opens.
    Application->ExceptionReporter = [](const std::string&, const std::string& Message) {
        ADD_FAILURE() << "unexpected message: " << Message;
    };
    Application->MessageAsker = [](const std::string&, const std::string& Text, TMsgDlgType,
                                   const std::vector<TMsgDlgBtn>&) {
        ADD_FAILURE() << "unexpected question: " << Text;
        return TMsgDlgBtn::mbCancel;
    };
    Application->QueryAsker = [](const std::string&, TQuery& Query) {
        ADD_FAILURE() << "unexpected query: " << Query.Caption;
        return false;
    };
    return RUN_ALL_TESTS();
}
