// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SessionRecord.h"

#include <simdjson.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "storage/FilePath.h"
#include "storage/JsonReader.h"

namespace diveved::storage {

// Every member must be a string, unknown ones included, or the whole file is rejected. Members
// that are absent leave their fields empty.
LifeResult<SessionRecord> parseSessionRecord(QByteArrayView bytes) {
    using Result = LifeResult<SessionRecord>;
    simdjson::dom::parser parser;
    const auto root = parseJson(parser, {bytes.data(), size_t(bytes.size())});
    if (!root.ok()) return Result::failure(root.error());
    simdjson::dom::object object;
    if (root->get_object().get(object)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an object"),
                                            TRANSLATABLE("LifeError", "the session record"),
                                            *root));
    }
    SessionRecord record;
    // These views point into the parser's memory, so they are turned into owned strings before the
    // function returns.
    std::string_view file, fileBytes;
    for (auto [key, value] : object) {
        std::string_view text;
        if (value.get_string().get(text)) {
            return Result::failure(
                typeMismatch(TRANSLATABLE("LifeError", "a string"), quotedKey(key), value));
        }
        if (key == "saved") record.saved = std::string(text);
        if (key == "file") file = text;
        if (key == "file_bytes") fileBytes = text;
    }
    // A nonempty "file_bytes" is taken as hex and wins over "file". Otherwise the path is "file"
    // read as UTF-8.
    record.file = fileBytes.empty()
                      ? QString::fromUtf8(file.data(), qsizetype(file.size()))
                      : decodePath(QByteArray::fromHex(QByteArrayView(fileBytes).toByteArray()));
    return Result::success(std::move(record));
}

// The path is written as UTF-8 text in "file". When converting to text and back does not give the
// same bytes, the bytes are also written as hex in "file_bytes", which parseSessionRecord then
// reads in place of "file".
QByteArray sessionRecordJson(const SessionRecord& record) {
    const QByteArray path = encodePath(record.file);
    const QString text = QString::fromUtf8(path);
    QJsonObject object{{"saved", QString::fromStdString(record.saved)}, {"file", text}};
    if (text.toUtf8() != path) object.insert("file_bytes", QString::fromLatin1(path.toHex()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace diveved::storage
