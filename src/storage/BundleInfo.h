// SPDX-License-Identifier: GPL-3.0-or-later
// The application's information entries: an optional JSON object file installed with
// the application ("Info.json" beside the executable or in its data folder). Its
// string entries can redirect the session folder and the canvas library (below the
// environment variables) and name the window. Tests build one directly.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace diveved::storage {

struct BundleInfo {
    std::optional<QString> sessionDirectory;  // "LifeQASessionDirectory"
    std::optional<QString> dataDirectory;     // "LifeQADataDirectory"
    std::optional<QString> title;             // "LifeQATitle"

    // The entries of a JSON object; entries that are absent or not strings stay empty,
    // and so does everything when the text is not a JSON object.
    static BundleInfo parse(QByteArrayView bytes);
    // The installed file's entries, or none when there is no readable file.
    static BundleInfo installed();

    friend bool operator==(const BundleInfo&, const BundleInfo&) = default;
};

}  // namespace diveved::storage
