// SPDX-License-Identifier: GPL-3.0-or-later
// The file name an export gets from the save chooser: the chooser's filter names a
// format, and a name the user left with the proposed canvas extension takes the
// filter's extension instead, so that the name and the written format agree.
#pragma once

#include <QString>

#include "storage/PatternFile.h"

namespace diveved::app {

// `chosen` unchanged when it already ends in a pattern extension or the filter is JSON;
// else with ".life.json" or ".json" replaced by (or, without them, followed by) the
// filter's extension.
QString nameForFormat(const QString& chosen, storage::FileFormat filter);

// The extension of a pattern format, with its dot: ".rle", ".cells" or ".mc".
QString extensionOf(storage::FileFormat format);

}  // namespace diveved::app
