// SPDX-License-Identifier: GPL-3.0-or-later
// Storage's messages as the window shows them: each text looked up in the installed
// translations under the context it was marked with, then the placeholders filled.
#pragma once

#include <QString>

#include "storage/LifeError.h"

namespace diveved::app {

QString shownText(const storage::UserText& text);
QString shownText(const storage::LifeError& error);

// A pattern's name or detail as the window shows it: the catalogue's texts in the user's
// language, anything else as it stands. The board and its documents keep the English name.
QString shownCatalogueText(const std::string& text);

}  // namespace diveved::app
