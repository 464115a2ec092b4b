/*
 * Passes RunFf1 the arguments after the program name and returns its result as the exit status.
 */
#include "tools/ff1/Ff1.h"

#include <iostream>

int main(int ArgumentCount, char** Arguments) {
    return RunFf1(std::vector<std::string>(Arguments + 1, Arguments + ArgumentCount), std::cout,
                  std::cerr);
}
