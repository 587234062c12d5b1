// One step of the guided tour, and the reader of the tour resource that lists them.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

struct TourStep {
    QString title;
    QString area;  // the window area to highlight, e.g. "Start" or "Canvas"
    QString text;  // may hold "{MOD}", shown as the name of the command key

    friend bool operator==(const TourStep&, const TourStep&) = default;
};

// The steps of a tour resource: a JSON array of objects whose "title", "area" and
// "text" are strings. Any fault anywhere gives an empty tour.
std::vector<TourStep> parseTour(QByteArrayView bytes);

// The tour shipped with the application.
QByteArray bundledTour();
