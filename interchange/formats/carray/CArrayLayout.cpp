/*
 * Builds the layout from the options' numbers: Scan 0, 1 and 2 mean rows, pages and columns.
 */
#include "interchange/formats/carray/CArrayLayout.h"

#include "interchange/kit/TargetGlyphs.h"

TCArrayLayout LayoutOf(const TTargetOptions& Options) {
    return {static_cast<TScan>(Options.Scan), Options.LsbFirst, static_cast<TPadding>(Options.Pad),
            Options.WidthTable, Options.OffsetTable};
}
