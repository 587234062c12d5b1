// SPDX-License-Identifier: GPL-3.0-or-later
// What the two picture dialogs share: the choice of the board area, the cell size and
// grid lines, and the style these make in the store's theme. The choices live in the
// dialog while it is open; each opening starts from the defaults.
#pragma once

#include <QCoreApplication>
#include <optional>

#include "engine/Cell.h"
#include "picture/PictureStyle.h"
#include "ui/DialogContent.h"

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace diveved::ui {

class PictureDialog : public DialogContent {
    Q_DECLARE_TR_FUNCTIONS(PictureDialog)

public:
    enum class Area {
        view,       // what the board view shows
        selection,  // the box around the selected cells
        live,       // the box around the live cells (of every frame, for an animation)
    };

protected:
    // `liveText` names the last area choice, whose meaning the dialog gives.
    PictureDialog(app::LifeStore& store, const QString& title, const QString& liveText);

    // Adds the area, cell size and grid rows.
    void addChoices();

    Area area() const;
    picture::PictureStyle style() const;
    // The region the view or the selection covers now (none with the error line set
    // when there is none); not for Area::live.
    std::optional<engine::CellRegion> fixedRegion();
    // Sets the error line when no picture of `region` can be made.
    bool accepts(const engine::CellRegion& region);
    // Enables or disables the choices, as while an export runs.
    void setChoicesEnabled(bool enabled);

private:
    QString liveText_;
    QButtonGroup* areas_ = nullptr;
    QSpinBox* cellSize_ = nullptr;
    QCheckBox* grid_ = nullptr;
};

}  // namespace diveved::ui
