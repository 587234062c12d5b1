// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LoadDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LifeStore.h"

namespace diveved::ui {

namespace {
constexpr int listHeight = 280;
// Chopped from each saved file's name to make its button label.
constexpr auto canvasSuffix = ".life.json";
}  // namespace

// `files_` is the list as it was when the dialog was built. `isCurrent` compares it with the
// store's list, so the frame rebuilds the dialog when the saved files change.
LoadDialog::LoadDialog(app::LifeStore& store) : DialogContent(store), files_(store.savedFiles()) {
    addTitle(QCoreApplication::translate("LoadDialog", "Load Canvas"));
    if (files_.isEmpty())
        addText(QCoreApplication::translate("LoadDialog", "No saved canvases yet."));
    else
        addList();
    addButtons(
        {{QCoreApplication::translate("LoadDialog", "Cancel"), [this] { store_.dismissSheet(); }}});
}

bool LoadDialog::isCurrent() const {
    return store_.savedFiles() == files_;
}

void LoadDialog::addList() {
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    for (const QString& path : std::as_const(files_)) {
        QString label = QFileInfo(path).fileName();
        // Example: "garden.life.json" becomes "garden".
        label.chop(static_cast<qsizetype>(qstrlen(canvasSuffix)));
        // `makeButton`, not `addButtons`, so these buttons go into the scrolling list, not the
        // button row. Each captures its own path by value.
        rows->addWidget(makeButton({label, [this, path] { store_.chooseCanvas(path); }}));
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as its canvases up to a limit; a short list shows no scroll bar, which
    // would be squashed to its arrows.
    scroll->setFixedHeight(std::min(listHeight, list->sizeHint().height() + 2));
    stack()->addWidget(scroll);
}

}  // namespace diveved::ui
