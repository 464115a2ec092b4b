// The typeface module's one export: built into the module alone, over the editor's own drawing.

#include "typeface/FontFromTypeface.h"
#include "typeface/TypefaceModule.h"

extern "C" const TTypefaceModule* TessolvaneTypefaceModule() {
    static const TTypefaceModule Module{FontFromTypeface};
    return &Module;
}
