// The user's choices that outlive the board, kept as "preferences.json" in the
// canvas library: the theme name and whether the guided tour has been seen.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "storage/LifeError.h"

namespace diveved::storage {

struct Preferences {
    QString theme = QStringLiteral("Dark");
    bool tour_seen = false;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// Decodes a preferences file. Absent members take their defaults; a member of the
// wrong type, or anything but a JSON object, makes the whole file unusable.
[[nodiscard]] LifeResult<Preferences> parsePreferences(QByteArrayView bytes);

// The compact JSON object with "theme" and then "tour_seen".
QByteArray preferencesJson(const Preferences& preferences);

}  // namespace diveved::storage
