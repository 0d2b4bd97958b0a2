// Linked into every test binary above the numeric core: code under test that
// asks for a process-wide service nobody installed stops the run at once.
#include "foundation/install/MissingService.h"

namespace {
const bool kFatal = (SetMissingServicesFatal(true), true);
} // namespace
