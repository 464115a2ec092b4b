#pragma once

// FF_1, the editor's own form, as a row of the table of formats: LoadFont reads it and SaveFont
// writes it whole.

#include "interchange/kit/FileFormat.h"

const TFileFormat& Ff1FileFormat();
