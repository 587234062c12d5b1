#include "Preferences.h"

#include <simdjson.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "JsonReader.h"

using simdjson::dom::element_type;

std::optional<Preferences> parsePreferences(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_object().get(object)) return {};
    Preferences preferences;
    for (auto [key, value] : object) {
        if (key == "theme") {
            std::string_view theme;
            if (value.get_string().get(theme)) return {};
            preferences.theme = QString::fromUtf8(theme.data(), qsizetype(theme.size()));
        } else if (key == "tour_seen") {
            if (value.get_bool().get(preferences.tour_seen)) return {};
        }
    }
    return preferences;
}

QByteArray preferencesJson(const Preferences& preferences) {
    // A compact document sorts its keys, which gives exactly "theme" then "tour_seen".
    const QJsonObject object{{"theme", preferences.theme}, {"tour_seen", preferences.tour_seen}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
