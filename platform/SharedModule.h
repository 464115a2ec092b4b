#pragma once

#include <string>

// A shared module of the program's own, loaded for the rest of the run: the program's folders hold
// it where its run path points, and a module that started a toolkit cannot be unloaded safely.
class TSharedModule {
public:
    // Raises Exception, with the system's reason, when the module cannot be found or loaded.
    explicit TSharedModule(const std::string& FileName);
    TSharedModule(const TSharedModule&) = delete;
    TSharedModule& operator=(const TSharedModule&) = delete;

    // The address of a symbol the module exports; raises Exception when it has none of that name.
    void* Symbol(const std::string& Name) const;

private:
    std::string FileName;
    void* Handle;
};
