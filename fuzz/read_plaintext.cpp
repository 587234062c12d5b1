// SPDX-License-Identifier: GPL-3.0-or-later
// The Plaintext reader on any input; see PatternRoundTrip.h.
#include "PatternRoundTrip.h"

using namespace diveved::engine;
using namespace diveved::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkRoundTrip(data, size, FileFormat::plaintext, readPlaintext);
    return 0;
}
