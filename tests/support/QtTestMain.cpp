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
    // A test that expects a message installs its own reporter; any other message is a failure.
    Application->ExceptionReporter = [](const std::string&, const std::string& Message) {
        ADD_FAILURE() << "unexpected message: " << Message;
    };
    return RUN_ALL_TESTS();
}
