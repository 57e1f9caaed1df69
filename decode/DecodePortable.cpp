// Builds for processors without a vector path of their own decode with the
// plain scalar loop alone.

#include "DecodePaths.h"

std::vector<formdata::DecodePath> formdata::detail::processorPaths() { return {}; }
