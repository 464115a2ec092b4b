/*
 * Loads the C library's mathematics through TSharedModule and calls a function it exports, then
 * checks that a missing module and a missing symbol each throw an Exception whose message names
 * what was asked for.
 */
#include "platform/SharedModule.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// The C library's mathematics, which every system has as a shared object of its own.
const char* const Mathematics = "libm.so.6";

TEST(SharedModule, FindsWhatTheModuleExports) {
    const TSharedModule Module(Mathematics);
    // Symbol gives a bare address, so the cast alone states the signature and must match cos.
    const auto Cosine = reinterpret_cast<double (*)(double)>(Module.Symbol("cos"));
    EXPECT_EQ(Cosine(0), 1);
}

TEST(SharedModule, AModuleThatIsNotThereIsRefusedWithTheSystemsReason) {
    try {
        const TSharedModule Module("tessolvane-no-such-module.so");
        FAIL() << "a module that does not exist was loaded";
    } catch (const Exception& Error) {
        EXPECT_EQ(Error.Message, "Cannot load the module \"tessolvane-no-such-module.so\": "
                                 "tessolvane-no-such-module.so: cannot open shared object file: "
                                 "No such file or directory.");
    }
}

TEST(SharedModule, ASymbolTheModuleLacksIsRefusedWithItsName) {
    const TSharedModule Module(Mathematics);
    try {
        Module.Symbol("NoSuchSymbol");
        FAIL() << "a symbol that does not exist was found";
    } catch (const Exception& Error) {
        // rfind from 0 matches only at the start, leaving the loader's own ending free.
        EXPECT_EQ(Error.Message.rfind("The module \"libm.so.6\" has no NoSuchSymbol: ", 0), 0u)
            << Error.Message;
    }
}

} // namespace
