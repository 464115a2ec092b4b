#include "platform/SharedModule.h"

#include "platform/Exception.h"

#include <cstddef>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace {

std::string LastLoadError() {
    const char* Reason = dlerror();
    return Reason != nullptr ? Reason : "the system gave no reason";
}

// The folders the dynamic linker searches for the program's own libraries, its run path among
// them, in its order. Asked for the program itself: a bare name given to dlopen is searched for
// whoever calls it, which need not be the program (a sanitizer's interceptor of dlopen, say).
std::vector<std::string> ProgramSearchPath() {
    void* Program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo Size{};
    if (Program == nullptr || dlinfo(Program, RTLD_DI_SERINFOSIZE, &Size) != 0)
        return {};
    std::vector<std::max_align_t> Buffer(Size.dls_size / sizeof(std::max_align_t) + 1);
    auto* Info = reinterpret_cast<Dl_serinfo*>(Buffer.data());
    *Info = Size;
    if (dlinfo(Program, RTLD_DI_SERINFOSIZE, Info) != 0 ||
        dlinfo(Program, RTLD_DI_SERINFO, Info) != 0)
        return {};
    std::vector<std::string> Folders;
    for (unsigned Index = 0; Index < Info->dls_cnt; ++Index)
        Folders.emplace_back(Info->dls_serpath[Index].dls_name);
    return Folders;
}

// The module's file where the program's search path first has it; the bare name when it has it
// nowhere, for the linker's own search and its reason.
std::string ModulePath(const std::string& FileName) {
    for (const std::string& Folder : ProgramSearchPath()) {
        const std::string Path = Folder + "/" + FileName;
        if (access(Path.c_str(), R_OK) == 0)
            return Path;
    }
    return FileName;
}

} // namespace

TSharedModule::TSharedModule(const std::string& FileName)
    : FileName(FileName),
      Handle(dlopen(ModulePath(FileName).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (Handle == nullptr)
        throw Exception("Cannot load the module \"" + FileName + "\": " + LastLoadError() + ".");
}

void* TSharedModule::Symbol(const std::string& Name) const {
    dlerror();
    void* Address = dlsym(Handle, Name.c_str());
    if (Address == nullptr)
        throw Exception("The module \"" + FileName + "\" has no " + Name + ": " + LastLoadError() +
                        ".");
    return Address;
}
