// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExportName.h"

namespace diveved::app {

QString extensionOf(storage::FileFormat format) {
    switch (format) {
        case storage::FileFormat::rle:
            return QStringLiteral(".rle");
        case storage::FileFormat::plaintext:
            return QStringLiteral(".cells");
        case storage::FileFormat::macrocell:
            return QStringLiteral(".mc");
        case storage::FileFormat::json:
            // JSON falls through to the return below, as would any value not named in the switch.
            break;
    }
    return QStringLiteral(".life.json");
}

QString nameForFormat(const QString& chosen, storage::FileFormat filter) {
    if (filter == storage::FileFormat::json ||
        storage::formatOfName(chosen.toStdString()) != storage::FileFormat::json) {
        return chosen;
    }
    QString name = chosen;
    // ".life.json" is tried before ".json", so "glider.life.json" with an RLE filter becomes
    // "glider.rle", not "glider.life.rle".
    for (const QLatin1String suffix : {QLatin1String(".life.json"), QLatin1String(".json")}) {
        // The match ignores case, so "Glider.JSON" loses its ".JSON" as well.
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    // At most one suffix has been removed; the filter's extension is appended on this path.
    return name + extensionOf(filter);
}

}  // namespace diveved::app
