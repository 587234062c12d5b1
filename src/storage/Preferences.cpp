// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Preferences.h"

#include <simdjson.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "storage/JsonReader.h"

namespace diveved::storage {

// Keys are checked one at a time, and unknown keys are skipped. A repeated key is read again, so
// its last valid value wins. For example, "step_size": 3 fails validStepSize and leaves the
// default 1, while "step_size": 4 sets 4.
LifeResult<Preferences> parsePreferences(QByteArrayView bytes) {
    using Result = LifeResult<Preferences>;
    simdjson::dom::parser parser;
    const auto root = parseJson(parser, {bytes.data(), size_t(bytes.size())});
    if (!root.ok()) return Result::failure(root.error());
    simdjson::dom::object object;
    // A simdjson get() returns a nonzero error code on failure, so a true result here, as in each
    // check below, means the value has the wrong type.
    if (root->get_object().get(object)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an object"),
                                            TRANSLATABLE("LifeError", "the preferences"), *root));
    }
    Preferences preferences;
    for (auto [key, value] : object) {
        if (key == "theme") {
            std::string_view theme;
            if (value.get_string().get(theme)) {
                return Result::failure(
                    typeMismatch(TRANSLATABLE("LifeError", "a string"), quotedKey(key), value));
            }
            preferences.theme = QString::fromUtf8(theme.data(), qsizetype(theme.size()));
        } else if (key == "step_size") {
            int64_t size = 0;
            // get_int64 fails for a float or for an integer beyond the signed range, and such a
            // value rejects the whole file. An integer that is in range but invalid is only
            // ignored.
            if (value.get_int64().get(size)) {
                return Result::failure(
                    typeMismatch(TRANSLATABLE("LifeError", "an integer"), quotedKey(key), value));
            }
            // When validation fails, preferences.step_size is left unchanged, so an earlier value
            // or the default stays.
            if (validStepSize(size)) preferences.step_size = size;
        } else if (key == "memory_mb") {
            int64_t megabytes = 0;
            if (value.get_int64().get(megabytes)) {
                return Result::failure(
                    typeMismatch(TRANSLATABLE("LifeError", "an integer"), quotedKey(key), value));
            }
            if (validMemory(megabytes)) preferences.memory_mb = megabytes;
        } else if (key == "tour_seen") {
            // The Boolean is read straight into the field, so a valid value needs no further step.
            if (value.get_bool().get(preferences.tour_seen)) {
                return Result::failure(
                    typeMismatch(TRANSLATABLE("LifeError", "a Boolean"), quotedKey(key), value));
            }
        }
    }
    return Result::success(preferences);
}

QByteArray preferencesJson(const Preferences& preferences) {
    // A compact document sorts its keys, which gives exactly the documented order.
    QJsonObject object{{"theme", preferences.theme}, {"tour_seen", preferences.tour_seen}};
    // Files without a step size stay as they always were.
    if (preferences.step_size != 1) object.insert("step_size", qint64(preferences.step_size));
    // The comparison is against a default-constructed Preferences, so the omitted value always
    // matches whatever default parsePreferences falls back to. With every default, the output is
    // {"theme":"Dark","tour_seen":false}.
    if (preferences.memory_mb != Preferences().memory_mb) {
        object.insert("memory_mb", qint64(preferences.memory_mb));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace diveved::storage
