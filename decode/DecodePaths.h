#pragma once

// The seam between the shared decoder and the processor-specific code. Each
// build compiles exactly one file that defines processorPaths(): the x86-64
// one offers vector paths, the portable one offers none.

#include "DecodeFormData.h"

#include <vector>

namespace formdata::detail {

// The decoding paths, beyond the plain scalar one, that this build has and
// the running processor supports, slowest first.
std::vector<DecodePath> processorPaths();

} // namespace formdata::detail
