// SPDX-License-Identifier: GPL-3.0-or-later
// The application's small files and texts read from untrusted bytes: preferences, the
// session record, the user pattern list, pattern files, the information entries, the
// tour resource and the clipboard text. None may crash or hang, whatever the bytes.
// File names are bytes too, and must come back unchanged from their text form.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/ClipboardText.h"
#include "app/TourStep.h"
#include "storage/BundleInfo.h"
#include "storage/FilePath.h"
#include "storage/Preferences.h"
#include "storage/SessionRecord.h"
#include "storage/UserPattern.h"

using namespace diveved::storage;
using namespace diveved::app;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)parsePreferences(bytes);
    (void)parseSessionRecord(bytes);
    (void)parseUserPatterns(bytes);
    (void)parsePatternFile(bytes);
    BundleInfo::parse(bytes);
    parseTour(bytes);
    clipboardRows("life-pattern:" + QString::fromUtf8(bytes));
    if (encodePath(decodePath(bytes)) != bytes) {
        std::fprintf(stderr, "store_files: a file name changed on its way through text\n");
        std::abort();
    }
    return 0;
}
