#include "SessionRecord.h"

#include <simdjson.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "FilePath.h"
#include "JsonReader.h"

std::optional<SessionRecord> parseSessionRecord(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_object().get(object))
        return {};
    SessionRecord record;
    std::string_view file, fileBytes;
    for (auto [key, value] : object) {
        std::string_view text;
        if (value.get_string().get(text)) return {};
        if (key == "saved") record.saved = std::string(text);
        if (key == "file") file = text;
        if (key == "file_bytes") fileBytes = text;
    }
    record.file = fileBytes.empty()
                      ? QString::fromUtf8(file.data(), qsizetype(file.size()))
                      : decodePath(QByteArray::fromHex(QByteArrayView(fileBytes).toByteArray()));
    return record;
}

QByteArray sessionRecordJson(const SessionRecord& record) {
    const QByteArray path = encodePath(record.file);
    const QString text = QString::fromUtf8(path);
    QJsonObject object{{"saved", QString::fromStdString(record.saved)}, {"file", text}};
    if (text.toUtf8() != path) object.insert("file_bytes", QString::fromLatin1(path.toHex()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
