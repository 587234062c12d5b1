#include "app/ExportName.h"

QString extensionOf(FileFormat format) {
    switch (format) {
        case FileFormat::rle:
            return QStringLiteral(".rle");
        case FileFormat::plaintext:
            return QStringLiteral(".cells");
        case FileFormat::macrocell:
            return QStringLiteral(".mc");
        case FileFormat::json:
            break;
    }
    return QStringLiteral(".life.json");
}

QString nameForFormat(const QString& chosen, FileFormat filter) {
    if (filter == FileFormat::json || formatOfName(chosen.toStdString()) != FileFormat::json) {
        return chosen;
    }
    QString name = chosen;
    for (const QLatin1String suffix : {QLatin1String(".life.json"), QLatin1String(".json")}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name + extensionOf(filter);
}
