// SPDX-License-Identifier: GPL-3.0-or-later
// The frame around the board view: it rounds the board's corners by painting the
// window background over them, shows the hint about what a drag does in the top-left
// corner, and rings the board while it holds the keys after Tab brought them there.
// It lies over the board and lets every pointer event through.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace diveved::ui {

class BoardFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr double corner = 16;
    static constexpr int hintInset = 14;
    static constexpr int hintPadding = 10;

    struct Look {
        QString hint;
        QColor window;
        QColor hintFill;
        QColor hintText;
        QColor focusRing;

        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit BoardFrame(QWidget* board);

    void setLook(const Look& look);
    const Look& look() const { return look_; }
    const QString& hint() const { return look_.hint; }
    // Whether the ring is shown: the board has the keys, and Tab gave them to it.
    bool focusShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    bool focusByTab_ = false;  // the board's focus came by Tab, not by a click or a command
};

}  // namespace diveved::ui
