// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/BundleInfo.h"

#include <simdjson.h>

#include <QCoreApplication>

#include "ApplicationIdentity.h"
#include "storage/FileIO.h"
#include "storage/JsonReader.h"
#include "storage/StorageFolders.h"

namespace diveved::storage {

namespace {

// The lookup's error code is true when the key is absent or its value is not a string, and the
// entry then stays empty.
std::optional<QString> stringEntry(simdjson::dom::object& object, std::string_view key) {
    std::string_view text;
    if (object[key].get_string().get(text)) return {};
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// Text that does not parse, or parses to something other than an object, leaves every entry empty.
BundleInfo BundleInfo::parse(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_object().get(object))
        return {};
    return {stringEntry(object, "LifeQASessionDirectory"),
            stringEntry(object, "LifeQADataDirectory"), stringEntry(object, "LifeQATitle")};
}

BundleInfo BundleInfo::installed() {
    // Without an application instance there is no executable folder to look in.
    if (!QCoreApplication::instance()) return {};
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& path :
         {folder + "/Info.json", folder + "/../share/" + applicationId + "/Info.json"}) {
        // The first readable file is used even when it does not parse, so a broken file beside the
        // executable hides the one in the data folder.
        if (const auto bytes = readWholeFile(path); bytes.ok()) return parse(*bytes);
    }
    return {};
}

}  // namespace diveved::storage
