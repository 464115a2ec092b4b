#pragma once

#include "platform/Exception.h"

// A file that opened but does not hold a usable FF_1 font.
class EFontError : public Exception {
public:
    using Exception::Exception;
};
