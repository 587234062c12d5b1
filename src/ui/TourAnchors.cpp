// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TourAnchors.h"

namespace diveved::ui {

void TourAnchors::mark(QWidget* control, app::TourArea area) {
    areas_[area].append(control);
}

QList<QRectF> TourAnchors::rects(app::TourArea area, const QWidget* target) const {
    QList<QRectF> result;
    for (const QPointer<QWidget>& control : areas_.value(area)) {
        if (!control || control->window() != target->window() ||
            !control->isVisibleTo(target->window()))
            continue;
        // Through the window: the target is usually a sibling layer, not an ancestor.
        const QWidget* window = target->window();
        const QPoint topLeft = target->mapFrom(window, control->mapTo(window, QPoint(0, 0)));
        result.append(QRectF(topLeft, control->size()));
    }
    return result;
}

}  // namespace diveved::ui
