/*
 * Draws a typeface through a shared module loaded on first use, and raises as an Exception the
 * problem the module hands back as text.
 */
#include "typeface/TypefaceModule.h"

#include "platform/Exception.h"
#include "platform/SharedModule.h"

namespace {

const TTypefaceModule& LoadedModule() {
    // Static, so the module outlives the call and the reference taken from it stays usable.
    static const TSharedModule Module(TypefaceModuleFile);
    static const TTypefaceModule& Offered = *reinterpret_cast<decltype(&TessolvaneTypefaceModule)>(
        Module.Symbol(TypefaceModuleSymbol))();
    return Offered;
}

} // namespace

Ttipofont1 FontFromTypefaceModule(const std::string& Family, int PixelSize) {
    Ttipofont1 Font;
    std::string Problem;
    if (!LoadedModule().DrawFont(Family, PixelSize, Font, Problem))
        throw Exception(Problem);
    return Font;
}
