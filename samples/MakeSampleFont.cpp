// Makes a sample FF_1 font from a typeface installed on the system (see typeface/), and saves it.
//
// Usage: MakeSampleFont FAMILY PIXEL-SIZE OUTPUT

#include "font/FontWriter.h"
#include "platform/Exception.h"
#include "typeface/FontFromTypeface.h"

#include <cstdlib>
#include <iostream>

int main(int ArgumentCount, char** Arguments) {
    if (ArgumentCount != 4) {
        std::cerr << "usage: MakeSampleFont FAMILY PIXEL-SIZE OUTPUT\n";
        return 2;
    }
    try {
        const Ttipofont1 Font = FontFromTypeface(Arguments[1], std::atoi(Arguments[2]));
        SaveFont(Arguments[3], Font);
        std::cout << Arguments[3] << ": height " << RowsOf(Font) << "\n";
    } catch (const Exception& Error) {
        std::cerr << "MakeSampleFont: " << Error.Message << "\n";
        return 1;
    }
    return 0;
}
