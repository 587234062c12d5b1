// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PatternRow.h"

#include <QPainter>
#include <algorithm>

#include "ui/PanelStyle.h"
#include "ui/PatternPreview.h"
#include "ui/ThemeColors.h"

namespace diveved::ui {

namespace {
// These are the background opacities. The current row takes a stronger tint of the live colour,
// and the others a faint tint of the text colour.
constexpr double currentTint = 0.12;
constexpr double plainTint = 0.035;
constexpr int textGap = 10;  // between the thumbnail and the text
// The subtitle has room for two wrapped lines, both in sizeHint and when painting.
constexpr int detailLines = 2;

const QFont& nameFont() {
    // The font is built once and shared by sizeHint and paintEvent, so size and drawing use the
    // same metrics.
    static const QFont font = panelFont(12, QFont::DemiBold);
    return font;
}

const QFont& detailFont() {
    static const QFont font = panelFont(10);
    return font;
}
}  // namespace

PatternRow::PatternRow(engine::LifePattern pattern, QString title, QString subtitle,
                       QWidget* parent)
    : QAbstractButton(parent), pattern_(std::move(pattern)), subtitle_(std::move(subtitle)) {
    // The title is kept as the button's own text: paintEvent reads it back, and the accessible
    // name repeats it.
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(subtitle_);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Returns early when nothing changed, so a call on every store change repaints only when the
// palette or the current state moves.
void PatternRow::setLook(const app::Palette& palette, bool current) {
    if (palette == palette_ && current == current_) return;
    palette_ = palette;
    current_ = current;
    update();
}

QSize PatternRow::sizeHint() const {
    const int textHeight =
        QFontMetrics(nameFont()).height() + detailLines * QFontMetrics(detailFont()).height();
    // Width is margins, thumbnail, gap and 120 pixels for text: 2 × 10 + 42 + 10 + 120 = 192.
    // Height is the taller of the thumbnail and the name plus two subtitle lines.
    return {2 * margin + thumbnail.width() + textGap + 120,
            2 * margin + std::max(thumbnail.height(), textHeight)};
}

void PatternRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor alive = themeColor(palette_.alive);
    const QColor text = themeColor(palette_.text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current_ ? withOpacity(alive, currentTint) : withOpacity(text, plainTint));
    painter.drawRoundedRect(QRectF(rect()), corner, corner);
    // The focus ring is inset by one pixel so its 1.5-pixel stroke stays inside the widget.
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(alive, 0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner - 1, corner - 1);
    }

    // The thumbnail sits at the left margin, centred vertically.
    const QRectF preview(margin, (height() - thumbnail.height()) / 2.0, thumbnail.width(),
                         thumbnail.height());
    drawPatternPreview(painter, preview, pattern_.rows, alive);

    const int textLeft = margin + thumbnail.width() + textGap;
    const int textWidth = width() - textLeft - margin;
    const QFontMetrics nameMetrics(nameFont());
    const QFontMetrics detailMetrics(detailFont());
    // Measures the subtitle wrapped to the text width. The next line caps it at two lines, and
    // anything longer is clipped by the drawing rectangle.
    const QRect detail = detailMetrics.boundingRect(
        QRect(0, 0, textWidth, detailLines * detailMetrics.height()), Qt::TextWordWrap, subtitle_);
    const int detailHeight = std::min(detail.height(), detailLines * detailMetrics.height());
    // Name and subtitle are centred together. A one-line subtitle lowers both by half a line
    // compared with two lines.
    const int textTop = (height() - nameMetrics.height() - detailHeight) / 2;
    painter.setPen(text);
    painter.setFont(nameFont());
    painter.drawText(QRect(textLeft, textTop, textWidth, nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(QAbstractButton::text(), Qt::ElideRight, textWidth));
    // The subtitle colour comes from the widget's own palette role, not from palette_.
    painter.setPen(palette().color(secondaryTextRole));
    painter.setFont(detailFont());
    painter.drawText(QRect(textLeft, textTop + nameMetrics.height(), textWidth, detailHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, subtitle_);
}

}  // namespace diveved::ui
