// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices that outlive the board, kept as "preferences.json" in the
// canvas library: the theme name, whether the guided tour has been seen, how many
// generations one step advances, and the memory a far advance may take.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

#include "storage/LifeError.h"

namespace diveved::storage {

struct Preferences {
    QString theme = QStringLiteral("Dark");
    bool tour_seen = false;
    int64_t step_size = 1;     // a power of two, 1 to largestStepSize
    int64_t memory_mb = 1024;  // MiB for a far advance's own structures, see validMemory

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

inline constexpr int64_t largestStepSize = int64_t{1} << 30;

// Whether `size` is a step size the preferences may hold: a power of two from 1 to 2^30.
constexpr bool validStepSize(int64_t size) {
    return size >= 1 && size <= largestStepSize && (size & (size - 1)) == 0;
}

// Whether `megabytes` is a memory budget the preferences may hold: 16 MiB to 1 TiB.
constexpr bool validMemory(int64_t megabytes) {
    return megabytes >= 16 && megabytes <= int64_t{1} << 20;
}

// Decodes a preferences file. Absent members take their defaults; a member of the
// wrong type, or anything but a JSON object, makes the whole file unusable; a step size
// or memory budget that is no valid one is ignored, keeping the rest.
[[nodiscard]] LifeResult<Preferences> parsePreferences(QByteArrayView bytes);

// The compact JSON object with "memory_mb" (omitted while it is 1024), "step_size"
// (omitted while it is 1), "theme" and then "tour_seen".
QByteArray preferencesJson(const Preferences& preferences);

}  // namespace diveved::storage
