#include "SessionRecord.h"

#include <simdjson.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "JsonReader.h"

std::optional<SessionRecord> parseSessionRecord(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_object().get(object)) return {};
    SessionRecord record;
    for (auto [key, value] : object) {
        std::string_view text;
        if (value.get_string().get(text)) return {};
        if (key == "saved") record.saved = std::string(text);
        if (key == "file") record.file = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return record;
}

QByteArray sessionRecordJson(const SessionRecord& record) {
    const QJsonObject object{{"saved", QString::fromStdString(record.saved)},
                             {"file", record.file}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
