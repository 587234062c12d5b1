// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShownText.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/LifePattern.h"

namespace diveved::app {

QString shownText(const storage::UserText& text) {
    // The callback translates each source text under storage's context, and the result comes back
    // to a QString.
    return QString::fromStdString(text.shown([](const std::string& source) {
        return QCoreApplication::translate(storage::userTextContext, source.c_str()).toStdString();
    }));
}

QString shownText(const storage::LifeError& error) {
    return shownText(error.text());
}

QString shownCatalogueText(const std::string& text) {
    const auto& catalogue = engine::patterns();
    // Only a text equal to a catalogue pattern's name or detail is translated, under "Catalogue".
    // Any other text, such as a user's own pattern name, is returned unchanged.
    const bool known = std::any_of(catalogue.begin(), catalogue.end(), [&](const auto& pattern) {
        return pattern.name == text || pattern.detail == text;
    });
    return known ? QCoreApplication::translate("Catalogue", text.c_str())
                 : QString::fromStdString(text);
}

}  // namespace diveved::app
