// The application's small files and texts read from untrusted bytes: preferences, the
// session record, the user pattern list, pattern files, the information entries, the
// tour resource and the clipboard text. None may crash or hang, whatever the bytes.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "BundleInfo.h"
#include "ClipboardText.h"
#include "Preferences.h"
#include "SessionRecord.h"
#include "TourStep.h"
#include "UserPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    parsePreferences(bytes);
    parseSessionRecord(bytes);
    parseUserPatterns(bytes);
    parsePatternFile(bytes);
    BundleInfo::parse(bytes);
    parseTour(bytes);
    clipboardRows("life-pattern:" + QString::fromUtf8(bytes));
    return 0;
}
