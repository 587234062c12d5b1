// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TourStep.h"

#include <QFile>

#include "storage/JsonStrings.h"

namespace diveved::app {

namespace {

// Converts with the explicit byte count, so the whole string is read as UTF-8 whatever it holds.
QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace

// The records come back with their fields in the order requested, so record[0], record[1] and
// record[2] are the title, area and text.
std::vector<TourStep> parseTour(QByteArrayView bytes) {
    const auto records =
        storage::stringRecords({bytes.data(), size_t(bytes.size())}, {"title", "area", "text"});
    // A failed read yields no steps, and startTour() then opens nothing.
    if (!records.ok()) return {};
    std::vector<TourStep> steps;
    for (const auto& record : *records) {
        // An unknown area name keeps its step, marked unmarked, instead of dropping it.
        steps.push_back({text(record[0]),
                         tourAreaNamed(text(record[1])).value_or(TourArea::unmarked),
                         text(record[2])});
    }
    return steps;
}

QByteArray bundledTour() {
    QFile file(QStringLiteral(":/tour.json"));
    // A resource that cannot be opened gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace diveved::app
