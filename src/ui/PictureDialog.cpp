// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/LifeStore.h"
#include "picture/CellPicture.h"
#include "ui/PanelStyle.h"
#include "ui/ThemeColors.h"

namespace diveved::ui {

namespace {
constexpr int defaultCellSize = 8;
constexpr int fieldWidth = 90;

// QColor::rgb() yields an opaque QRgb, so the picture colours carry no transparency.
QRgb pictureColor(const QString& entry) {
    return themeColor(entry).rgb();
}
}  // namespace

// Only the title is added here. A subclass must call addChoices before area, style, the region
// methods or setChoicesEnabled, since the widgets they use stay null until then.
PictureDialog::PictureDialog(app::LifeStore& store, const QString& title, const QString& liveText)
    : DialogContent(store), liveText_(liveText) {
    addTitle(title);
}

void PictureDialog::addChoices() {
    areas_ = new QButtonGroup(this);
    auto* areaRows = new QVBoxLayout;
    areaRows->setSpacing(6);
    const std::pair<Area, QString> choices[] = {
        {Area::view, tr("The visible view")},
        {Area::selection, tr("The selection")},
        {Area::live, liveText_},
    };
    for (const auto& [choice, text] : choices) {
        auto* button = new QRadioButton(text);
        button->setFont(panelFont(13));
        // Each button's id is its Area value, which lets area() turn the checked id straight back
        // into an Area.
        areas_->addButton(button, int(choice));
        areaRows->addWidget(button);
    }
    // The selection is preselected only when the engine has one; otherwise the live-cell box is,
    // never the view.
    const Area initial = store_.engine.hasSelection() ? Area::selection : Area::live;
    areas_->button(int(initial))->setChecked(true);
    stack()->addLayout(areaRows);

    auto* sizeRow = new QHBoxLayout;
    const QString sizeLabel = tr("Cell size (pixels)");
    sizeRow->addWidget(panelLabel(sizeLabel, panelFont(13)));
    sizeRow->addStretch();
    cellSize_ = new QSpinBox;
    // The field accepts only sizes between PictureStyle's smallest and largest cell.
    cellSize_->setRange(picture::PictureStyle::smallestCell, picture::PictureStyle::largestCell);
    cellSize_->setValue(defaultCellSize);
    cellSize_->setFixedWidth(fieldWidth);
    cellSize_->setButtonSymbols(
        QAbstractSpinBox::NoButtons);  // a number field, as in the other dialogs
    cellSize_->setAccessibleName(sizeLabel);
    sizeRow->addWidget(cellSize_);
    stack()->addLayout(sizeRow);

    grid_ = new QCheckBox(tr("Grid lines (from 5 pixels per cell)"));
    grid_->setFont(panelFont(13));
    stack()->addWidget(grid_);
}

PictureDialog::Area PictureDialog::area() const {
    // Relies on one button being checked, which addChoices sets up.
    return Area(areas_->checkedId());
}

picture::PictureStyle PictureDialog::style() const {
    const app::Palette& palette = store_.palette;
    // Built fresh on each call from the current widgets and the store's palette, so a theme change
    // while the dialog is open is picked up.
    return {cellSize_->value(), grid_->isChecked(), pictureColor(palette.background),
            pictureColor(palette.alive), pictureColor(palette.grid)};
}

std::optional<engine::CellRegion> PictureDialog::fixedRegion() {
    if (area() == Area::selection) {
        // A missing selection sets the error line rather than falling back to another area.
        if (const auto box = picture::selectionBounds(store_.engine)) return box;
        store_.setError(tr("Select the cells to show first."));
        return std::nullopt;
    }
    // Every choice other than the selection, the live choice included, reaches this visible-region
    // branch.
    if (const auto shown = store_.visibleRegion()) return shown;
    store_.setError(tr("There is no board view to show."));
    return std::nullopt;
}

bool PictureDialog::accepts(const engine::CellRegion& region) {
    // A present refusal message both sets the error line and makes the result false.
    const auto refusal = picture::pictureRefusal(region, style());
    if (refusal) store_.setError(*refusal);
    return !refusal;
}

void PictureDialog::setChoicesEnabled(bool enabled) {
    // The area buttons, size field and grid box change together; the dialog's own buttons are left
    // alone.
    for (QAbstractButton* button : areas_->buttons()) button->setEnabled(enabled);
    cellSize_->setEnabled(enabled);
    grid_->setEnabled(enabled);
}

}  // namespace diveved::ui
