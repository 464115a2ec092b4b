#include "editor/Unit1.h"
#include "platform/Application.h"

int main(int ArgumentCount, char** Arguments) {
    TApplication Program(ArgumentCount, Arguments);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
