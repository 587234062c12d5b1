// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PopupView.h"

#include <QAbstractSpinBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "ui/AnimationDialog.h"
#include "ui/BordersDialog.h"
#include "ui/ErrorDialog.h"
#include "ui/ExportDialog.h"
#include "ui/GoToDialog.h"
#include "ui/ImageDialog.h"
#include "ui/LoadDialog.h"
#include "ui/OverwriteDialog.h"
#include "ui/PanelStyle.h"
#include "ui/RulesDialog.h"
#include "ui/SaveDialog.h"
#include "ui/ThemeColors.h"
#include "ui/TourAnchors.h"
#include "ui/TourDialog.h"
#include "ui/UnsavedChangesDialog.h"

namespace diveved::ui {

namespace {
constexpr int padding = 28;
constexpr double scrimOpacity = 0.3;
constexpr double panelCorner = 12;

// The dialog that shows `sheet`.
std::unique_ptr<DialogContent> dialogFor(app::Sheet sheet, app::LifeStore& store) {
    switch (sheet) {
        case app::Sheet::tour:
            return std::make_unique<TourDialog>(store);
        case app::Sheet::save:
            return std::make_unique<SaveDialog>(store, SaveDialog::Target::canvas);
        case app::Sheet::pattern:
            return std::make_unique<SaveDialog>(store, SaveDialog::Target::pattern);
        case app::Sheet::overwrite:
            return std::make_unique<OverwriteDialog>(store);
        case app::Sheet::load:
            return std::make_unique<LoadDialog>(store);
        case app::Sheet::close:
        case app::Sheet::replace:
            return std::make_unique<UnsavedChangesDialog>(store);
        case app::Sheet::rules:
            return std::make_unique<RulesDialog>(store);
        case app::Sheet::borders:
            return std::make_unique<BordersDialog>(store);
        case app::Sheet::exportChoice:
            return std::make_unique<ExportDialog>(store);
        case app::Sheet::error:
            return std::make_unique<ErrorDialog>(store);
        case app::Sheet::image:
            return std::make_unique<ImageDialog>(store);
        case app::Sheet::animation:
            return std::make_unique<AnimationDialog>(store);
        case app::Sheet::goTo:
            return std::make_unique<GoToDialog>(store);
    }
    return nullptr;
}

QColor errorColor(bool dark) {
    return dark ? QColor(255, 105, 97) : QColor(215, 0, 21);
}

bool isDark(const app::LifeStore& store) {
    return store.theme == app::Theme::dark;
}

// The look of a text field; `type` names the field's class (a number box styles its
// own inner text field).
QString fieldStyle(const app::Palette& palette, QLatin1StringView type) {
    const QColor outline = withOpacity(themeColor(palette.muted), 0.5);
    return QStringLiteral(
               "%7 { background: %1; color: %2; border: 1px solid rgba(%3, %4, %5, %6);"
               " border-radius: 7px; padding: 8px; }")
        .arg(themeColor(palette.background).name(), themeColor(palette.text).name())
        .arg(outline.red())
        .arg(outline.green())
        .arg(outline.blue())
        .arg(outline.alphaF())
        .arg(type);
}
}  // namespace

PopupView::PopupView(app::LifeStore& store, const TourAnchors& anchors, QWidget& board,
                     QWidget* parent)
    : QWidget(parent), store_(store), anchors_(anchors), board_(board) {
    setFocusPolicy(Qt::StrongFocus);
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("dialog"));
    panel_->setFixedWidth(panelWidth);
    frame_ = new QVBoxLayout(panel_);
    frame_->setContentsMargins(padding, padding, padding, padding);
    frame_->setSpacing(DialogContent::spacing);
    errorLine_ = new QLabel(panel_);
    errorLine_->setWordWrap(true);
    errorLine_->setFont(panelFont(10));
    frame_->addWidget(errorLine_);
    hide();
}

void PopupView::refresh() {
    if (!store_.sheet) {
        if (!built_) return;
        build();
        hide();
        board_.setFocus(Qt::OtherFocusReason);
        // The error belongs to the dialog that went away, not to the next one.
        if (!store_.error.isEmpty()) store_.setError({});
        return;
    }
    if (built_ != store_.sheet || (dialog_ && !dialog_->isCurrent())) build();
    applyTheme();
    if (dialog_) dialog_->refresh();
    errorLine_->setText(store_.error);
    errorLine_->setVisible(!store_.error.isEmpty());
    setGeometry(parentWidget()->rect());
    raise();
    show();
    placePanel();
    if (!panel_->isAncestorOf(focusWidget())) {
        if (auto* field = panel_->findChild<QLineEdit*>()) {
            // The proposed text is a suggestion: typing replaces it.
            field->setFocus();
            field->selectAll();
        } else {
            setFocus();
        }
    }
}

void PopupView::build() {
    if (dialog_) {
        // A button of the old dialog may be the one being clicked: the dialog is
        // detached now and deleted once its click is over.
        dialog_->hide();
        dialog_->setParent(nullptr);
        dialog_->deleteLater();
        dialog_ = nullptr;
    }
    built_ = store_.sheet;
    if (!built_) return;
    // Showing the panel again shows the new controls at once, not at the next event.
    panel_->hide();
    if (auto made = dialogFor(*built_, store_)) {
        dialog_ = made.get();
        frame_->insertWidget(0, made.release());  // above the error line; the panel owns it
    }
    panel_->show();
}

void PopupView::applyTheme() {
    const bool dark = isDark(store_);
    QPalette colors = widgetPalette(store_.palette, dark);
    colors.setColor(QPalette::Window, themeColor(store_.palette.panel));
    panel_->setPalette(colors);
    const QString style = fieldStyle(store_.palette, QLatin1StringView("QLineEdit"));
    for (auto* field : panel_->findChildren<QLineEdit*>()) {
        // A number box's own text field takes the box's look, not a field's of its own.
        if (qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
        if (field->styleSheet() != style) field->setStyleSheet(style);
    }
    const QString boxStyle = fieldStyle(store_.palette, QLatin1StringView("QAbstractSpinBox"));
    for (auto* box : panel_->findChildren<QAbstractSpinBox*>()) {
        if (box->styleSheet() != boxStyle) box->setStyleSheet(boxStyle);
    }
    QPalette errorColors = colors;
    errorColors.setColor(QPalette::WindowText, errorColor(dark));
    errorLine_->setPalette(errorColors);
}

void PopupView::placePanel() {
    // Wrapped texts are as tall as the panel's fixed width makes them.
    panel_->layout()->activate();
    const int panelHeight = panel_->hasHeightForWidth() ? panel_->heightForWidth(panelWidth)
                                                        : panel_->sizeHint().height();
    const QSize size(panelWidth, panelHeight);
    const int x = (width() - size.width()) / 2;
    // Like a sheet, the panel hangs from the top; during the tour it moves out of the
    // way of the controls being shown.
    QList<int> tops{0, (height() - size.height()) / 2, height() - size.height()};
    int top = tops.front();
    if (const auto area = store_.tourArea()) {
        const QList<QRectF> shown = anchors_.rects(*area, this);
        for (const int candidate : tops) {
            const QRectF place(x, candidate, size.width(), size.height());
            const bool clear = std::none_of(shown.begin(), shown.end(), [&](const QRectF& control) {
                return place.intersects(control);
            });
            if (clear) {
                top = candidate;
                break;
            }
        }
    }
    panel_->setGeometry(x, std::max(top, 0), size.width(), size.height());
}

void PopupView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (QPushButton* marked = dialog_ ? dialog_->markedButton() : nullptr;
                marked && marked->isEnabled())
                marked->click();
            break;
        default:
            break;  // Escape and every other key stay here: the dialog only closes by its buttons
    }
    event->accept();
}

void PopupView::mousePressEvent(QMouseEvent* event) {
    event->accept();  // clicks beside the dialog do not reach the window beneath
}

void PopupView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tour has its own dimming, which leaves the controls it explains in the light.
    if (!store_.tourArea()) painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, scrimOpacity));
    const QRectF frame = QRectF(panel_->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5);
    painter.setPen(QPen(withOpacity(themeColor(store_.palette.muted), 0.4), 1));
    painter.setBrush(themeColor(store_.palette.panel));
    painter.drawRoundedRect(frame, panelCorner, panelCorner);
}

bool PopupView::focusNextPrevChild(bool next) {
    // Tab moves between the dialog's controls only.
    QList<QWidget*> chain;
    for (QWidget* w = panel_->nextInFocusChain(); w != panel_; w = w->nextInFocusChain()) {
        if (panel_->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    }
    if (chain.isEmpty()) return true;
    qsizetype at = chain.indexOf(focusWidget());
    at = at < 0 ? 0 : (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain[at]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace diveved::ui
