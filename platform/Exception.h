#pragma once

#include <exception>
#include <string>

// The root of every error the program raises; Message is what the user reads.
class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : Message(std::move(Message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// A file could not be opened; the message names the file's absolute path and the reason.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A read or write on an open file failed.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be created or written whole.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};
