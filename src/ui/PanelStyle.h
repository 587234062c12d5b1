// SPDX-License-Identifier: GPL-3.0-or-later
// Small shared helpers for the panels and dialogs: fonts in the sizes the layout names
// (device-independent pixels), secondary text, and the rounded translucent boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;

namespace diveved::ui {

QFont panelFont(int pixelSize, QFont::Weight weight = QFont::Normal, double tracking = 0);

// A label in the given font; `secondary` draws it in the softer secondary text colour.
QLabel* panelLabel(const QString& text, const QFont& font, bool secondary = false,
                   QWidget* parent = nullptr);

// Sets a label's text only when it differs: the panels re-read the store on every
// change, many times a second while the simulation runs.
void setTextIfChanged(QLabel* label, const QString& text);

// A widget that paints itself as a rounded rectangle in a colour that the owner sets;
// the random-fill box, the rules box and the pattern rows' tints use it.
class RoundedBox : public QWidget {
public:
    RoundedBox(double radius, QWidget* parent = nullptr);

    void setFill(const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    QColor fill_ = Qt::transparent;
};

}  // namespace diveved::ui
