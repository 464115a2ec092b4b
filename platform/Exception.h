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

// A file could not be used. Reason is the system's part of the message, when it gave one.
class EFileError : public Exception {
public:
    explicit EFileError(std::string Message, std::string Reason = {})
        : Exception(std::move(Message)), Reason(std::move(Reason)) {}

    std::string Reason;
};

// A file could not be opened; the message names the file's absolute path and the reason.
class EFOpenError : public EFileError {
public:
    using EFileError::EFileError;
};

// A read or write on an open file failed.
class EInOutError : public EFileError {
public:
    using EFileError::EFileError;
};

// A file could not be created or written whole.
class EFCreateError : public EFileError {
public:
    using EFileError::EFileError;
};
