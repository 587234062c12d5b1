// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClipboardText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "storage/JsonStrings.h"

namespace diveved::app {

namespace {

constexpr char prefix[] = "life-pattern:";
constexpr size_t rowLimit = 512;  // rows, and characters per row

// An empty row also passes, as it has no character outside O and dot.
bool validRow(std::string_view row) {
    return row.size() <= rowLimit && row.find_first_not_of("O.") == std::string_view::npos;
}

}  // namespace

QString clipboardText(const std::vector<std::string>& rows) {
    QJsonArray array;
    for (const std::string& row : rows) array.append(QString::fromStdString(row));
    // For rows "O." and ".O" this gives life-pattern:["O.",".O"], which clipboardRows reads back.
    return prefix + QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<std::vector<std::string>> clipboardRows(const QString& text) {
    if (!text.startsWith(QLatin1String(prefix))) return {};
    // sizeof counts the terminating null, so subtracting one skips exactly the 13 prefix
    // characters.
    const QByteArray json = text.sliced(qsizetype(sizeof prefix - 1)).toUtf8();
    auto rows = storage::stringArray({json.data(), size_t(json.size())});
    // Unparsable JSON, an empty array and more than 512 rows all give no rows.
    if (!rows.ok() || rows->empty() || rows->size() > rowLimit) return {};
    if (!std::all_of(rows->begin(), rows->end(), validRow)) return {};
    return std::move(*rows);
}

}  // namespace diveved::app
