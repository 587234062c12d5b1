// SPDX-License-Identifier: GPL-3.0-or-later
// A plain button drawn as a rounded rectangle in colours its owner sets: the "Pan"
// toggle and the start button, whose look follows the theme and the store's state.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>

namespace diveved::ui {

class CapsuleButton : public QAbstractButton {
public:
    struct Look {
        QColor fill = Qt::transparent;
        QColor outline = Qt::transparent;
        QColor text;

        friend bool operator==(const Look&, const Look&) = default;
    };

    CapsuleButton(const QString& text, double corner, QMargins padding, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return look_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double corner_;
    QMargins padding_;
    Look look_;
};

}  // namespace diveved::ui
