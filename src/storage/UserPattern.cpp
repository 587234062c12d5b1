// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UserPattern.h"

#include <simdjson.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/PatternRows.h"
#include "storage/JsonReader.h"

namespace diveved::storage {

namespace {

// The same bound limits a pattern file's grid rows in parsePatternFile and each grid row's entries
// in gridRow; the messages in both write "512" as text, so they follow this value only by hand.
constexpr size_t patternFileLimit = 512;  // rows, and entries per row

// Reads one element of the list file, failing at the first problem: not an object, no string
// "name", no array "rows", or a row that is not a string. `index` is zero-based but shown
// one-based, so the third element reports "pattern 3". Row text is kept as given and is not
// checked for "O" and "." here.
LifeResult<UserPattern> userPattern(simdjson::dom::element element, size_t index) {
    using Result = LifeResult<UserPattern>;
    const UserText number = UserText::verbatim(std::to_string(index + 1));
    simdjson::dom::object object;
    // simdjson's get() returns an error code that tests true on failure, so each branch of this
    // form is the failure case.
    if (element.get_object().get(object)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an object"),
                                            {TRANSLATABLE("LifeError", "pattern %1"), {number}},
                                            element));
    }
    std::string_view name;
    if (object["name"].get_string().get(name)) {
        return Result::failure(
            LifeError::json({TRANSLATABLE("LifeError", "pattern %1 has no string %2."),
                             {number, quotedKey("name")}}));
    }
    simdjson::dom::array rows;
    if (object["rows"].get_array().get(rows)) {
        return Result::failure(
            LifeError::json({TRANSLATABLE("LifeError", "pattern %1 has no array %2."),
                             {number, quotedKey("rows")}}));
    }
    // The name is copied out of the string_view because the view points into the parser's buffer,
    // which ends with the parser in parseUserPatterns.
    UserPattern pattern{std::string(name), {}};
    for (auto row : rows) {
        std::string_view text;
        if (row.get_string().get(text)) {
            return Result::failure(
                typeMismatch(TRANSLATABLE("LifeError", "a string"),
                             {TRANSLATABLE("LifeError", "pattern %1's rows"), {number}}, row));
        }
        // Each row is likewise copied into its own std::string before the parser's buffer goes
        // away.
        pattern.rows.emplace_back(text);
    }
    return Result::success(std::move(pattern));
}

// One grid row of a pattern file as pattern rows text, or the reason when it is not an
// array of at most 512 entries that are each the integer 0 or 1.
LifeResult<std::string> gridRow(simdjson::dom::element element, size_t index) {
    using Result = LifeResult<std::string>;
    const UserText number = UserText::verbatim(std::to_string(index + 1));
    simdjson::dom::array entries;
    if (element.get_array().get(entries)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an array"),
                                            {TRANSLATABLE("LifeError", "grid row %1"), {number}},
                                            element));
    }
    // The entry count is checked first, so an oversized row is refused before any row text is
    // built.
    if (entries.size() > patternFileLimit) {
        return Result::failure(LifeError::json(
            {TRANSLATABLE("LifeError", "grid row %1 has more than 512 entries."), {number}}));
    }
    std::string row;
    for (auto entry : entries) {
        int64_t value = 0;
        // Floats such as 1.0 and booleans fail get_int64 and are refused, as are 2 and -1; for
        // example [1,0,1] becomes "O.O".
        if (entry.get_int64().get(value) || (value != 0 && value != 1)) {
            return Result::failure(LifeError::json(
                {TRANSLATABLE("LifeError", "grid row %1 has an entry other than 0 or 1."),
                 {number}}));
        }
        row += value == 1 ? 'O' : '.';
    }
    return Result::success(std::move(row));
}

}  // namespace

// The whole list is refused on its first bad element, and no partial list is returned. An empty
// array succeeds with no patterns.
LifeResult<std::vector<UserPattern>> parseUserPatterns(QByteArrayView bytes) {
    using Result = LifeResult<std::vector<UserPattern>>;
    simdjson::dom::parser parser;
    const auto root = parseJson(parser, {bytes.data(), size_t(bytes.size())});
    if (!root.ok()) return Result::failure(root.error());
    simdjson::dom::array array;
    if (root->get_array().get(array)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an array"),
                                            TRANSLATABLE("LifeError", "the pattern list"), *root));
    }
    std::vector<UserPattern> patterns;
    for (auto element : array) {
        // patterns.size() serves as the element's index, because each element that reaches this
        // point either adds exactly one pattern or returns.
        auto pattern = userPattern(element, patterns.size());
        if (!pattern.ok()) return Result::failure(pattern.error());
        patterns.push_back(std::move(*pattern));
    }
    return Result::success(std::move(patterns));
}

// Rows are written as the strings they are, so parsing this output gives back patterns equal to
// `patterns`.
QByteArray userPatternsJson(const std::vector<UserPattern>& patterns) {
    QJsonArray array;
    for (const UserPattern& pattern : patterns) {
        QJsonArray rows;
        for (const std::string& row : pattern.rows) rows.append(QString::fromStdString(row));
        array.append(QJsonObject{{"name", QString::fromStdString(pattern.name)}, {"rows", rows}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Only "name" and "grid" are read, so the "type", "version", "rows" and "cols" that
// patternFileJson writes play no part when the file is read back.
LifeResult<UserPattern> parsePatternFile(QByteArrayView bytes) {
    using Result = LifeResult<UserPattern>;
    simdjson::dom::parser parser;
    const auto root = parseJson(parser, {bytes.data(), size_t(bytes.size())});
    if (!root.ok()) return Result::failure(root.error());
    simdjson::dom::object object;
    if (root->get_object().get(object)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an object"),
                                            TRANSLATABLE("LifeError", "the pattern file"), *root));
    }
    std::string_view name;
    if (object["name"].get_string().get(name)) {
        return Result::failure(
            LifeError::json(TRANSLATABLE("LifeError", "The pattern file has no string \"name\".")));
    }
    simdjson::dom::array grid;
    if (object["grid"].get_array().get(grid)) {
        return Result::failure(
            LifeError::json(TRANSLATABLE("LifeError", "The pattern file has no array \"grid\".")));
    }
    // An empty grid is refused here, so a pattern parsed from a file always has at least one row.
    if (grid.size() < 1 || grid.size() > patternFileLimit) {
        return Result::failure(LifeError::json(
            TRANSLATABLE("LifeError", "The pattern file's grid has no rows or more than 512.")));
    }
    UserPattern pattern{std::string(name), {}};
    for (auto element : grid) {
        auto row = gridRow(element, pattern.rows.size());
        if (!row.ok()) return Result::failure(row.error());
        pattern.rows.push_back(std::move(*row));
    }
    return Result::success(std::move(pattern));
}

QByteArray patternFileJson(const UserPattern& pattern) {
    QJsonArray grid;
    for (const std::string& row : pattern.rows) {
        QJsonArray entries;
        // Each character reported by the engine's forEachCharacter becomes 1 when it is reported
        // live and 0 otherwise.
        engine::forEachCharacter(row, [&](int64_t, bool live) { entries.append(live ? 1 : 0); });
        grid.append(entries);
    }
    // "cols" is the width patternWidth gives for all rows, while each grid row keeps its own
    // length.
    const QJsonObject object{{"name", QString::fromStdString(pattern.name)},
                             {"type", "pattern"},
                             {"version", 1},
                             {"rows", qint64(pattern.rows.size())},
                             {"cols", qint64(engine::patternWidth(pattern.rows))},
                             {"grid", grid}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace diveved::storage
