// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the pattern list: the pattern's thumbnail beside its name and a short
// line below it, on a rounded background that is tinted while the board carries the
// pattern's name. One button paints it all, so the entry is one control to the
// keyboard and to accessibility.
#pragma once

#include <QAbstractButton>
#include <string>
#include <vector>

#include "app/Palette.h"
#include "engine/LifePattern.h"

namespace diveved::ui {

class PatternRow : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int margin = 10;
    static constexpr double corner = 10;
    static constexpr QSize thumbnail{42, 38};

    // `title` is the pattern's name as shown; `subtitle` is the line under it: the detail
    // text, or "Saved".
    PatternRow(engine::LifePattern pattern, QString title, QString subtitle,
               QWidget* parent = nullptr);

    const engine::LifePattern& pattern() const { return pattern_; }
    void setLook(const app::Palette& palette, bool current);
    bool current() const { return current_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    engine::LifePattern pattern_;
    QString subtitle_;
    app::Palette palette_ = app::Palette::of(app::Theme::dark);
    bool current_ = false;
};

}  // namespace diveved::ui
