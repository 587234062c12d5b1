// SPDX-License-Identifier: GPL-3.0-or-later
// Which controls belong to which tour area. The panels mark
// their controls once when they build them; the spotlight asks for the rectangles of
// an area at paint time, so moved or resized controls are always found where they are.
// Owned by the main view; controls that are destroyed drop out by themselves.
#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "app/TourArea.h"

namespace diveved::ui {

class TourAnchors {
public:
    // Marks `control` as part of `area`; an area keeps its controls in marking order.
    void mark(QWidget* control, app::TourArea area);

    // The visible controls of `area`, as rectangles in `target`'s coordinates.
    QList<QRectF> rects(app::TourArea area, const QWidget* target) const;

private:
    QMap<app::TourArea, QList<QPointer<QWidget>>> areas_;
};

}  // namespace diveved::ui
