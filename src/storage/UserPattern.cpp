#include "UserPattern.h"

#include <simdjson.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "PatternRows.h"
#include "JsonReader.h"

namespace {

constexpr size_t patternFileLimit = 512;  // rows, and entries per row

std::optional<UserPattern> userPattern(simdjson::dom::element element) {
    UserPattern pattern;
    std::string_view name;
    simdjson::dom::array rows;
    if (element["name"].get_string().get(name) || element["rows"].get_array().get(rows)) return {};
    pattern.name = std::string(name);
    for (auto row : rows) {
        std::string_view text;
        if (row.get_string().get(text)) return {};
        pattern.rows.emplace_back(text);
    }
    return pattern;
}

// One grid row of a pattern file as pattern rows text, or none when it is not an
// array of at most 512 entries that are each the integer 0 or 1.
std::optional<std::string> gridRow(simdjson::dom::element element) {
    simdjson::dom::array entries;
    if (element.get_array().get(entries) || entries.size() > patternFileLimit) return {};
    std::string row;
    for (auto entry : entries) {
        int64_t value = 0;
        if (entry.get_int64().get(value) || (value != 0 && value != 1)) return {};
        row += value == 1 ? 'O' : '.';
    }
    return row;
}

}  // namespace

std::optional<std::vector<UserPattern>> parseUserPatterns(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_array().get(array)) return {};
    std::vector<UserPattern> patterns;
    for (auto element : array) {
        auto pattern = userPattern(element);
        if (!pattern) return {};
        patterns.push_back(std::move(*pattern));
    }
    return patterns;
}

QByteArray userPatternsJson(const std::vector<UserPattern>& patterns) {
    QJsonArray array;
    for (const UserPattern& pattern : patterns) {
        QJsonArray rows;
        for (const std::string& row : pattern.rows) rows.append(QString::fromStdString(row));
        array.append(QJsonObject{{"name", QString::fromStdString(pattern.name)}, {"rows", rows}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<UserPattern> parsePatternFile(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_object().get(object)) return {};
    std::string_view name;
    simdjson::dom::array grid;
    if (object["name"].get_string().get(name) || object["grid"].get_array().get(grid)) return {};
    if (grid.size() < 1 || grid.size() > patternFileLimit) return {};
    UserPattern pattern{std::string(name), {}};
    for (auto element : grid) {
        auto row = gridRow(element);
        if (!row) return {};
        pattern.rows.push_back(std::move(*row));
    }
    return pattern;
}

QByteArray patternFileJson(const UserPattern& pattern) {
    QJsonArray grid;
    for (const std::string& row : pattern.rows) {
        QJsonArray entries;
        forEachCharacter(row, [&](int64_t, bool live) { entries.append(live ? 1 : 0); });
        grid.append(entries);
    }
    const QJsonObject object{{"name", QString::fromStdString(pattern.name)},
                             {"type", "pattern"},
                             {"version", 1},
                             {"rows", qint64(pattern.rows.size())},
                             {"cols", qint64(patternWidth(pattern.rows))},
                             {"grid", grid}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
