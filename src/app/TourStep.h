// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the guided tour, and the reader of the tour resource that lists them.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

#include "app/TourArea.h"

namespace diveved::app {

struct TourStep {
    QString title;
    TourArea area;  // the window area to highlight
    QString text;   // may hold "{MOD}", shown as the name of the command key

    friend bool operator==(const TourStep&, const TourStep&) = default;
};

// The steps of a tour resource: a JSON array of objects whose "title", "area" and
// "text" are strings; an area that tourAreaNamed() does not know is unmarked. Any fault
// anywhere gives an empty tour.
std::vector<TourStep> parseTour(QByteArrayView bytes);

// The tour shipped with the application.
QByteArray bundledTour();

}  // namespace diveved::app
