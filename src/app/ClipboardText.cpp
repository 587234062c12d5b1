#include "ClipboardText.h"

#include <simdjson.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "JsonReader.h"

namespace {

constexpr char prefix[] = "life-pattern:";
constexpr size_t rowLimit = 512;  // rows, and characters per row

bool validRow(std::string_view row) {
    return row.size() <= rowLimit && row.find_first_not_of("O.") == std::string_view::npos;
}

}  // namespace

QString clipboardText(const std::vector<std::string>& rows) {
    QJsonArray array;
    for (const std::string& row : rows) array.append(QString::fromStdString(row));
    return prefix + QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<std::vector<std::string>> clipboardRows(const QString& text) {
    if (!text.startsWith(QLatin1String(prefix))) return {};
    const QByteArray json = text.sliced(qsizetype(sizeof prefix - 1)).toUtf8();
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    if (parseBytes(parser, {json.data(), size_t(json.size())}).get_array().get(array)) return {};
    if (array.size() < 1 || array.size() > rowLimit) return {};
    std::vector<std::string> rows;
    for (auto element : array) {
        std::string_view row;
        if (element.get_string().get(row) || !validRow(row)) return {};
        rows.emplace_back(row);
    }
    return rows;
}
