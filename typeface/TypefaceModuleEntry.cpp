// The typeface module's one export: built into the module alone, over the editor's own drawing.

#include "platform/Exception.h"
#include "typeface/FontFromTypeface.h"
#include "typeface/TypefaceModule.h"

namespace {

bool DrawFont(const std::string& Family, int PixelSize, Ttipofont1& Font,
              std::string& Problem) noexcept {
    try {
        Font = FontFromTypeface(Family, PixelSize);
        return true;
    } catch (const Exception& Error) {
        Problem = Error.Message;
    } catch (const std::exception& Error) {
        Problem = Error.what();
    }
    return false;
}

} // namespace

extern "C" const TTypefaceModule* TessolvaneTypefaceModule() {
    static const TTypefaceModule Module{DrawFont};
    return &Module;
}
