// SPDX-License-Identifier: GPL-3.0-or-later
// What a pointer stroke on the board does to the cells it passes.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace diveved::app {

enum class Tool {
    paint,  // makes cells alive
    erase,  // makes cells dead
};

// "Paint" or "Erase", as the tool picker labels it.
inline QString toolName(Tool tool) {
    switch (tool) {
        case Tool::paint:
            return QCoreApplication::translate("Tool", "Paint");
        case Tool::erase:
            return QCoreApplication::translate("Tool", "Erase");
    }
    return {};
}

}  // namespace diveved::app
