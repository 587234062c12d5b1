#include "PopupView.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "LifeStore.h"
#include "PanelStyle.h"
#include "ThemeColors.h"
#include "TourAnchors.h"

namespace {
constexpr int padding = 28;
constexpr int spacing = 18;
constexpr int fieldWidth = 90;
constexpr int loadListHeight = 280;
constexpr double scrimOpacity = 0.3;
constexpr double panelCorner = 12;

// The command key's name in tour texts.
constexpr auto commandKeyPlaceholder = "{MOD}";
constexpr auto commandKeyName = "Ctrl";

constexpr auto tourCaption = "GUIDED TOUR · %1 / %2";
constexpr auto saveCanvasTitle = "Save Canvas";
constexpr auto savePatternTitle = "Save to Pattern Library";
constexpr auto namePlaceholder = "Name";
constexpr auto overwriteTitle = "Save changes to %1?";
constexpr auto overwriteText = "Overwrite the saved canvas or give this version a new name.";
constexpr auto loadTitle = "Load Canvas";
constexpr auto noCanvases = "No saved canvases yet.";
constexpr auto canvasSuffix = ".life.json";
constexpr auto unsavedTitle = "Save your canvas changes?";
constexpr auto unsavedText = "Your current canvas has unsaved changes.";
constexpr auto rulesTitle = "Edit Rules";
constexpr auto rulesHelp = "Neighbor counts are 0–8. Birth at zero requires a finite canvas.";
constexpr auto bordersTitle = "Specify Chart Size";
constexpr auto bordersHelp = "Choose 5–512. Cells outside the new borders are removed; Undo restores them.";
constexpr auto exportTitle = "Canvas is too large";
constexpr auto exportText =
    "Portable files support up to 100 × 100. Please choose a smaller canvas or select a region up to "
    "100 × 100. Save Canvas keeps the entire infinite canvas locally.";
constexpr auto errorTitle = "Could not complete action";

QColor errorColor(bool dark) {
    return dark ? QColor(255, 105, 97) : QColor(215, 0, 21);
}

bool isDark(const LifeStore& store) {
    return store.theme == Theme::dark;
}

QString fieldStyle(const Palette& palette) {
    const QColor outline = withOpacity(themeColor(palette.muted), 0.5);
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid rgba(%3, %4, %5, %6);"
               " border-radius: 7px; padding: 8px; }")
        .arg(themeColor(palette.background).name(), themeColor(palette.text).name())
        .arg(outline.red())
        .arg(outline.green())
        .arg(outline.blue())
        .arg(outline.alphaF());
}

// A single-line field bound to one of the store's text fields.
QLineEdit* boundField(LifeStore& store, QString LifeStore::*field, void (LifeStore::*setter)(const QString&)) {
    auto* edit = new QLineEdit;
    edit->setText(store.*field);
    QObject::connect(edit, &QLineEdit::textEdited, &store, [&store, setter](const QString& text) {
        (store.*setter)(text);
    });
    return edit;
}

void syncField(QLineEdit* edit, const QString& value) {
    if (edit->text() != value) edit->setText(value);
}
}  // namespace

PopupView::PopupView(LifeStore& store, const TourAnchors& anchors, QWidget& board, QWidget* parent)
    : QWidget(parent), store_(store), anchors_(anchors), board_(board) {
    setFocusPolicy(Qt::StrongFocus);
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("dialog"));
    panel_->setFixedWidth(panelWidth);
    auto* outer = new QVBoxLayout(panel_);
    outer->setContentsMargins(padding, padding, padding, padding);
    outer->setSpacing(spacing);
    content_ = new QVBoxLayout;
    content_->setSpacing(spacing);
    outer->addLayout(content_);
    errorLine_ = new QLabel(panel_);
    errorLine_->setWordWrap(true);
    errorLine_->setFont(panelFont(10));
    outer->addWidget(errorLine_);
    hide();
}

void PopupView::refresh() {
    if (!store_.sheet) {
        if (!built_) return;
        build(std::nullopt);
        hide();
        board_.setFocus(Qt::OtherFocusReason);
        // The error belongs to the dialog that went away, not to the next one.
        if (!store_.error.isEmpty()) store_.setError({});
        return;
    }
    const Sheet sheet = *store_.sheet;
    if (built_ != sheet || (sheet == Sheet::load && store_.savedFiles() != builtFiles_)) build(sheet);
    applyTheme();
    if (update_) update_();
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

void PopupView::build(std::optional<Sheet> sheet) {
    // A button of the old content may be the one being clicked: it is detached now
    // and deleted once its click is over.
    const auto discard = [](QWidget* widget) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    while (QLayoutItem* item = content_->takeAt(0)) {
        if (item->widget()) discard(item->widget());
        if (item->layout()) {
            while (QLayoutItem* inner = item->layout()->takeAt(0)) {
                if (inner->widget()) discard(inner->widget());
                delete inner;
            }
        }
        delete item;
    }
    default_ = nullptr;
    update_ = nullptr;
    builtFiles_.clear();
    built_ = sheet;
    if (!sheet) return;
    // Showing the panel again shows the new controls at once, not at the next event.
    panel_->hide();
    switch (*sheet) {
        case Sheet::tour:
            buildTour();
            break;
        case Sheet::save:
            buildSave(false);
            break;
        case Sheet::pattern:
            buildSave(true);
            break;
        case Sheet::overwrite:
            buildOverwrite();
            break;
        case Sheet::load:
            buildLoad();
            break;
        case Sheet::close:
        case Sheet::replace:
            buildUnsavedChanges();
            break;
        case Sheet::rules:
            buildRules();
            break;
        case Sheet::borders:
            buildBorders();
            break;
        case Sheet::exportChoice:
            buildExport();
            break;
        case Sheet::error:
            buildError();
            break;
    }
    panel_->show();
}

QLabel* PopupView::addTitle(const QString& text) {
    auto* title = panelLabel(text, panelFont(17, QFont::Bold));
    title->setWordWrap(true);
    content_->addWidget(title);
    return title;
}

QLabel* PopupView::addText(const QString& text, bool secondary) {
    auto* label = panelLabel(text, panelFont(secondary ? 10 : 13), secondary);
    label->setWordWrap(true);
    content_->addWidget(label);
    return label;
}

QPushButton* PopupView::button(const QString& text, std::function<void()> action) {
    auto* result = new QPushButton(text);
    result->setAutoDefault(false);
    connect(result, &QPushButton::clicked, this, std::move(action));
    return result;
}

void PopupView::addButtons(std::initializer_list<QPushButton*> buttons, QPushButton* leading) {
    auto* row = new QHBoxLayout;
    if (leading) row->addWidget(leading);
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    content_->addLayout(row);
}

void PopupView::buildTour() {
    auto* caption = addText({}, true);
    auto* title = addTitle({});
    auto* body = panelLabel({}, panelFont(13));
    body->setWordWrap(true);
    body->setTextFormat(Qt::RichText);
    content_->addWidget(body);
    auto* skip = button(QStringLiteral("Skip"), [this] { store_.finishTour(); });
    auto* back = button(QStringLiteral("Back"), [this] { store_.previousTourStep(); });
    auto* next = button({}, [this] {
        if (store_.tourIndex + 1 >= static_cast<int64_t>(store_.tour.size())) store_.finishTour();
        else store_.nextTourStep();
    });
    next->setDefault(true);
    default_ = next;
    addButtons({back, next}, skip);
    update_ = [this, caption, title, body, back, next] {
        const auto count = static_cast<int64_t>(store_.tour.size());
        const int64_t index = std::clamp<int64_t>(store_.tourIndex, 0, std::max<int64_t>(count - 1, 0));
        caption->setText(QString::fromUtf8(tourCaption).arg(index + 1).arg(count));
        if (count == 0) return;
        const TourStep& step = store_.tour[static_cast<size_t>(index)];
        title->setText(step.title);
        QString text = step.text;
        text.replace(QLatin1String(commandKeyPlaceholder), QLatin1String(commandKeyName));
        // Five points between lines, as the tour texts are written to be read slowly.
        body->setText(QStringLiteral("<p style=\"-qt-line-height-type: line-distance; line-height: 5px;\">%1</p>")
                          .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
        back->setEnabled(index > 0);
        next->setText(index + 1 >= count ? QStringLiteral("Finish") : QStringLiteral("Next"));
    };
}

void PopupView::buildSave(bool pattern) {
    addTitle(pattern ? savePatternTitle : saveCanvasTitle);
    auto* name = boundField(store_, &LifeStore::entry, &LifeStore::setEntry);
    name->setPlaceholderText(namePlaceholder);
    content_->addWidget(name);
    auto* save = button(QStringLiteral("Save"), [this, pattern] {
        if (pattern) store_.storePattern();
        else store_.writeCanvas(false);
    });
    save->setDefault(true);
    default_ = save;
    addButtons({button(QStringLiteral("Cancel"), [this] { store_.cancelSave(); }), save});
    update_ = [this, name] { syncField(name, store_.entry); };
}

void PopupView::buildOverwrite() {
    auto* title = addTitle({});
    addText(overwriteText);
    addButtons({button(QStringLiteral("Cancel"), [this] { store_.cancelSave(); }),
                button(QStringLiteral("Save as New Canvas"), [this] { store_.setSheet(Sheet::save); }),
                button(QStringLiteral("Save to Same Canvas"), [this] { store_.writeCanvas(true); })});
    update_ = [this, title] {
        title->setText(QString::fromUtf8(overwriteTitle).arg(QString::fromStdString(store_.engine.name)));
    };
}

void PopupView::buildLoad() {
    addTitle(loadTitle);
    builtFiles_ = store_.savedFiles();
    if (builtFiles_.isEmpty()) {
        addText(noCanvases);
    } else {
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        for (const QString& path : std::as_const(builtFiles_)) {
            QString label = QFileInfo(path).fileName();
            label.chop(static_cast<qsizetype>(qstrlen(canvasSuffix)));
            rows->addWidget(button(label, [this, path] { store_.chooseCanvas(path); }));
        }
        auto* scroll = new QScrollArea;
        scroll->setWidget(list);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As tall as its canvases up to a limit; a short list shows no scroll bar, which
        // would be squashed to its arrows.
        scroll->setFixedHeight(std::min(loadListHeight, list->sizeHint().height() + 2));
        content_->addWidget(scroll);
    }
    addButtons({button(QStringLiteral("Cancel"), [this] { store_.dismissSheet(); })});
}

void PopupView::buildUnsavedChanges() {
    addTitle(unsavedTitle);
    addText(unsavedText);
    auto* save = button(QStringLiteral("Save"), [this] { store_.saveChanges(); });
    save->setDefault(true);
    default_ = save;
    addButtons({button(QStringLiteral("Cancel"), [this] { store_.cancelClose(); }),
                button(QStringLiteral("Discard"), [this] { store_.discardChanges(); }), save});
}

void PopupView::addNumberFields(std::initializer_list<NumberField> rows) {
    std::vector<std::pair<QLineEdit*, QString LifeStore::*>> fields;
    for (const NumberField& row : rows) {
        auto* line = new QHBoxLayout;
        line->addWidget(panelLabel(row.label, panelFont(13)));
        line->addStretch();
        auto* edit = boundField(store_, row.field, row.setter);
        edit->setFixedWidth(fieldWidth);
        edit->setAccessibleName(row.label);
        line->addWidget(edit);
        content_->addLayout(line);
        fields.emplace_back(edit, row.field);
    }
    update_ = [this, fields] {
        for (const auto& [edit, field] : fields) syncField(edit, store_.*field);
    };
}

void PopupView::buildRules() {
    addTitle(rulesTitle);
    addNumberFields({{"Survival minimum", &LifeStore::low, &LifeStore::setLow},
                     {"Survival maximum", &LifeStore::high, &LifeStore::setHigh},
                     {"Birth count", &LifeStore::birth, &LifeStore::setBirth}});
    addText(rulesHelp, true);
    auto* reset = new QHBoxLayout;
    reset->addWidget(button(QStringLiteral("Reset to Classic Conway"), [this] { store_.resetRuleFields(); }));
    reset->addStretch();
    content_->addLayout(reset);
    addButtons({button(QStringLiteral("Cancel"), [this] { store_.dismissSheet(); }),
                button(QStringLiteral("Apply"), [this] { store_.applyRules(); })});
}

void PopupView::buildBorders() {
    addTitle(bordersTitle);
    addNumberFields({{"Width (columns)", &LifeStore::width, &LifeStore::setWidth},
                     {"Height (rows)", &LifeStore::height, &LifeStore::setHeight}});
    addText(bordersHelp, true);
    addButtons({button(QStringLiteral("Cancel"), [this] { store_.dismissSheet(); }),
                button(QStringLiteral("Infinite"), [this] { store_.applyInfinite(); }),
                button(QStringLiteral("Apply"), [this] { store_.applyBorders(); })});
}

void PopupView::buildExport() {
    addTitle(exportTitle);
    addText(exportText);
    auto* region = button(QStringLiteral("Export Selected Region"), [this] { store_.exportRegion(); });
    auto* pattern = button(QString(), [this] { store_.exportPattern(); });
    addButtons({button(QStringLiteral("Close"), [this] { store_.dismissSheet(); }), pattern, region});
    update_ = [this, region, pattern] {
        const bool selection = store_.engine.hasSelection();
        region->setEnabled(selection);
        pattern->setText(selection ? QStringLiteral("Export Selection as RLE or Plaintext")
                                   : QStringLiteral("Export Canvas as RLE or Plaintext"));
    };
}

void PopupView::buildError() {
    addTitle(errorTitle);
    addButtons({button(QStringLiteral("Close"), [this] { store_.dismissSheet(); })});
}

void PopupView::applyTheme() {
    const bool dark = isDark(store_);
    QPalette colors = widgetPalette(store_.palette, dark);
    colors.setColor(QPalette::Window, themeColor(store_.palette.panel));
    panel_->setPalette(colors);
    const QString style = fieldStyle(store_.palette);
    for (auto* field : panel_->findChildren<QLineEdit*>()) {
        if (field->styleSheet() != style) field->setStyleSheet(style);
    }
    QPalette errorColors = colors;
    errorColors.setColor(QPalette::WindowText, errorColor(dark));
    errorLine_->setPalette(errorColors);
}

void PopupView::placePanel() {
    // Wrapped texts are as tall as the panel's fixed width makes them.
    panel_->layout()->activate();
    const int panelHeight =
        panel_->hasHeightForWidth() ? panel_->heightForWidth(panelWidth) : panel_->sizeHint().height();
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
            const bool clear = std::none_of(shown.begin(), shown.end(),
                                            [&](const QRectF& control) { return place.intersects(control); });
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
        if (default_ && default_->isEnabled()) default_->click();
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
        if (panel_->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    }
    if (chain.isEmpty()) return true;
    qsizetype at = chain.indexOf(focusWidget());
    at = at < 0 ? 0 : (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain[at]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
