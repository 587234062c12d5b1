// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Sheet.h"

namespace diveved::app {

QString sheetName(std::optional<Sheet> sheet) {
    // No dialog gives a null QString, which is distinct from an empty but non-null one.
    if (!sheet) return {};
    switch (*sheet) {
        case Sheet::rules:
            return QStringLiteral("rules");
        case Sheet::borders:
            return QStringLiteral("borders");
        case Sheet::save:
            return QStringLiteral("save");
        case Sheet::pattern:
            return QStringLiteral("pattern");
        case Sheet::overwrite:
            return QStringLiteral("overwrite");
        case Sheet::load:
            return QStringLiteral("load");
        case Sheet::close:
            return QStringLiteral("close");
        case Sheet::replace:
            return QStringLiteral("replace");
        // The enumerator is exportChoice but its name is "export"; likewise goTo below is named
        // "goto".
        case Sheet::exportChoice:
            return QStringLiteral("export");
        case Sheet::error:
            return QStringLiteral("error");
        case Sheet::tour:
            return QStringLiteral("tour");
        case Sheet::image:
            return QStringLiteral("image");
        case Sheet::animation:
            return QStringLiteral("animation");
        case Sheet::goTo:
            return QStringLiteral("goto");
    }
    // The switch covers every enumerator, so this line is reached only for a value outside them.
    return {};
}

}  // namespace diveved::app
