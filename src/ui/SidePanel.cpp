// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SidePanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iterator>

#include "ApplicationIdentity.h"
#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "ui/BoardKeys.h"
#include "ui/Icons.h"
#include "ui/PanelStyle.h"
#include "ui/PatternRow.h"
#include "ui/ThemeColors.h"
#include "ui/TourAnchors.h"

namespace diveved::ui {

namespace {
constexpr int margin = 18;
constexpr int titleTopMargin = 12;
constexpr int boxMargin = 14;
// Corner radius of the random-fill box, and the opacity applied to the text colour to tint it;
// refresh reapplies the tint so it follows the palette.
constexpr double randomBoxCorner = 12;
constexpr double randomBoxTint = 0.05;
constexpr int iconSize = 40;

// Shown as written, with no translation lookup.
constexpr auto appName = "Diveved";
constexpr auto libraryHeading = QT_TRANSLATE_NOOP("SidePanel", "PATTERN LIBRARY");
constexpr auto savedSubtitle = QT_TRANSLATE_NOOP("SidePanel", "Saved");
// Category and detail stored in the engine pattern built for a saved pattern; they are plain
// literals, unlike savedSubtitle, which is translated when shown.
constexpr auto savedCategory = "Saved";
constexpr auto savedDetail = "Place your saved pattern.";
// %1 is the store's density, kept between 0 and 100 by the stepper.
constexpr auto densityLabel = QT_TRANSLATE_NOOP("SidePanel", "Random %: %1");
constexpr auto randomNote =
    QT_TRANSLATE_NOOP("SidePanel", "Fills the specified amount of the grid randomly");
constexpr auto rulesHeading = QT_TRANSLATE_NOOP("SidePanel", "Rules");
// The arguments fill %1 with the birth count, %2 with the survival minimum and %3 with the
// survival maximum, in the order refresh applies them.
constexpr auto rulesSentence = QT_TRANSLATE_NOOP(
    "SidePanel",
    "Dead cells are born with %1 neighbors. Live cells survive with %2–%3. Everything else fades.");

// Buttons that widen to fill their row but keep their natural height.
QPushButton* bordered(const QString& text) {
    auto* button = new QPushButton(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}
}  // namespace

// The column is built top to bottom. leaveKeysToBoardIn runs only after every control above
// exists; saved-pattern rows added later get the same treatment one by one in rebuildUserRows. The
// closing refresh fills the texts, states and icons that construction leaves empty.
SidePanel::SidePanel(app::LifeStore& store, QWidget& board, TourAnchors& anchors, QWidget* parent)
    : QWidget(parent), store_(store), board_(board) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(10);
    column->addWidget(buildTitle());
    column->addWidget(panelLabel(QCoreApplication::translate("SidePanel", libraryHeading),
                                 panelFont(10, QFont::DemiBold, 2), true));
    // Stretch factor 1 gives the pattern list all the spare height.
    column->addWidget(buildPatternList(anchors), 1);

    savePattern_ = bordered(QCoreApplication::translate("SidePanel", "Save to Pattern Library"));
    connect(savePattern_, &QPushButton::clicked, this, [this] { store_.savePattern(); });
    // Not in boardControls_, because refresh enables it on its own rule: the board must be idle
    // and the engine must have a selection.
    anchors.mark(savePattern_, app::TourArea::savePattern);
    column->addWidget(savePattern_);

    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(
        panelLabel(QCoreApplication::translate("SidePanel", "Theme"), panelFont(12)));
    theme_ = new QComboBox;
    // Items are added in allThemes order, so a combo index is also an index into allThemes, both
    // in the activated handler and in refresh.
    for (const app::Theme theme : app::allThemes)
        theme_->addItem(
            QCoreApplication::translate("Theme", themeName(theme).toUtf8().constData()));
    theme_->setAccessibleName(QCoreApplication::translate("SidePanel", "Theme"));
    // activated is emitted only for a user's choice, not for refresh's setCurrentIndex, so syncing
    // the combo does not call setTheme again.
    connect(theme_, &QComboBox::activated, this,
            [this](int index) { store_.setTheme(app::allThemes[index]); });
    anchors.mark(theme_, app::TourArea::theme);
    themeRow->addWidget(theme_, 1);
    auto* help = new QPushButton(QCoreApplication::translate("SidePanel", "Help"));
    connect(help, &QPushButton::clicked, this, [this] { store_.startTour(); });
    anchors.mark(help, app::TourArea::help);
    themeRow->addWidget(help);
    column->addLayout(themeRow);
    boardControls_.push_back(help);

    column->addWidget(buildRandomFill(anchors));
    column->addWidget(buildRules(anchors));
    column->addWidget(buildCanvasFiles(anchors));
    leaveKeysToBoardIn(*this, board_);
    refresh();
}

QWidget* SidePanel::buildTitle() {
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, titleTopMargin, 0, 0);
    auto* icon = new QLabel;
    // The pixmap is requested at the widget's device pixel ratio so the 40-pixel icon stays sharp
    // on high-density screens.
    icon->setPixmap(applicationIcon().pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
    icon->setFixedSize(iconSize, iconSize);
    icon->setScaledContents(true);
    row->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(panelLabel(appName, panelFont(14, QFont::Bold)));
    names->addWidget(
        panelLabel(QStringLiteral("v") + QLatin1String(applicationVersion), panelFont(10), true));
    row->addLayout(names);
    row->addStretch();
    return title;
}

QWidget* SidePanel::buildPatternList(TourAnchors& anchors) {
    auto* rows = new QWidget;
    patternRows_ = new QVBoxLayout(rows);
    patternRows_->setContentsMargins(0, 0, 0, 0);
    patternRows_->setSpacing(6);
    // Built-in rows are made once here. Saved-pattern rows are later inserted between them and the
    // trailing stretch.
    for (const engine::LifePattern& pattern : engine::patterns()) {
        const QString detail = app::shownCatalogueText(pattern.detail);
        auto* row = new PatternRow(pattern, app::shownCatalogueText(pattern.name), detail);
        row->setToolTip(detail);
        // The row pointer is captured, and its pattern is read at click time.
        connect(row, &PatternRow::clicked, this, [this, row] { store_.pattern(row->pattern()); });
        patternRows_->addWidget(row);
        builtInRows_.push_back(row);
    }
    patternRows_->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list shows the panel's colour through it (setWidget() turns filling on).
    scroll->viewport()->setAutoFillBackground(false);
    rows->setAutoFillBackground(false);
    scroll->setAccessibleName(QCoreApplication::translate("SidePanel", "Pattern Library"));
    anchors.mark(scroll, app::TourArea::patternLibrary);
    // The whole scroll area is disabled while the board is busy, which blocks every row, built-in
    // and saved alike.
    boardControls_.push_back(scroll);
    return scroll;
}

QWidget* SidePanel::buildRandomFill(TourAnchors& anchors) {
    randomBox_ = new RoundedBox(randomBoxCorner);
    auto* box = new QVBoxLayout(randomBox_);
    box->setContentsMargins(boxMargin, boxMargin, boxMargin, boxMargin);
    box->setSpacing(6);

    auto* stepper = new QWidget;
    auto* stepperRow = new QHBoxLayout(stepper);
    stepperRow->setContentsMargins(0, 0, 0, 0);
    density_ = panelLabel({}, panelFont(11));
    stepperRow->addWidget(density_, 1);
    fewer_ = new QToolButton;
    fewer_->setAccessibleName(QCoreApplication::translate("SidePanel", "Decrease random %"));
    // Holding a stepper button repeats its click.
    fewer_->setAutoRepeat(true);
    // Each step clamps to the range 0 to 100; at 0, a click on fewer sets 0 again. refresh also
    // disables the button at either end.
    connect(fewer_, &QToolButton::clicked, this,
            [this] { store_.setDensity(std::max<int64_t>(store_.density - 1, 0)); });
    more_ = new QToolButton;
    more_->setAccessibleName(QCoreApplication::translate("SidePanel", "Increase random %"));
    more_->setAutoRepeat(true);
    connect(more_, &QToolButton::clicked, this,
            [this] { store_.setDensity(std::min<int64_t>(store_.density + 1, 100)); });
    stepperRow->addWidget(fewer_);
    stepperRow->addWidget(more_);
    // The stepper and the Generate button are both marked as the generate area.
    anchors.mark(stepper, app::TourArea::generate);
    box->addWidget(stepper);

    auto* note =
        panelLabel(QCoreApplication::translate("SidePanel", randomNote), panelFont(10), true);
    note->setWordWrap(true);
    box->addWidget(note);

    generate_ = bordered(QCoreApplication::translate("SidePanel", "Generate"));
    connect(generate_, &QPushButton::clicked, this, [this] { store_.random(); });
    anchors.mark(generate_, app::TourArea::generate);
    box->addWidget(generate_);
    boardControls_.push_back(generate_);
    return randomBox_;
}

QWidget* SidePanel::buildRules(TourAnchors& anchors) {
    auto* rules = new QWidget;
    auto* box = new QVBoxLayout(rules);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    box->addWidget(panelLabel(QCoreApplication::translate("SidePanel", rulesHeading),
                              panelFont(9, QFont::Bold, 1.5)));
    rules_ = panelLabel({}, panelFont(11), true);
    rules_->setWordWrap(true);
    box->addWidget(rules_);
    auto* edit = new QPushButton(QCoreApplication::translate("SidePanel", "Edit Rules"));
    connect(edit, &QPushButton::clicked, this, [this] { store_.openRules(); });
    anchors.mark(edit, app::TourArea::editRules);
    boardControls_.push_back(edit);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(edit);
    editRow->addStretch();
    box->addLayout(editRow);
    return rules;
}

QWidget* SidePanel::buildCanvasFiles(TourAnchors& anchors) {
    auto* files = new QWidget;
    auto* grid = new QGridLayout(files);
    grid->setContentsMargins(0, 0, 0, 0);
    struct File {
        const char* label;
        app::TourArea area;
        std::function<void()> command;
    };
    const File buttons[] = {{QT_TRANSLATE_NOOP("SidePanel", "Save Canvas"),
                             app::TourArea::canvasFiles, [this] { store_.saveCanvas(); }},
                            {QT_TRANSLATE_NOOP("SidePanel", "Load Canvas"),
                             app::TourArea::canvasFiles, [this] { store_.loadCanvas(); }},
                            {QT_TRANSLATE_NOOP("SidePanel", "Import"), app::TourArea::importExport,
                             [this] { store_.open(); }},
                            {QT_TRANSLATE_NOOP("SidePanel", "Export"), app::TourArea::importExport,
                             [this] { store_.save(); }}};
    // The loop bound matches the four entries of buttons. i / 2 gives the row and i % 2 the
    // column, so Save and Load fill row 0, and Import and Export fill row 1.
    for (int i = 0; i < 4; ++i) {
        auto* button = bordered(QCoreApplication::translate("SidePanel", buttons[i].label));
        connect(button, &QPushButton::clicked, this, buttons[i].command);
        anchors.mark(button, buttons[i].area);
        grid->addWidget(button, i / 2, i % 2);
        boardControls_.push_back(button);
    }
    return files;
}

void SidePanel::refresh() {
    // User rows are rebuilt only when the store's list differs from the copy last shown, so an
    // ordinary refresh keeps the existing row widgets.
    if (shownUserPatterns_ != store_.userPatterns) rebuildUserRows();
    const app::Palette& palette = store_.palette;
    // A built-in row is highlighted when its pattern name equals the engine's current name; saved
    // rows are never highlighted.
    for (PatternRow* row : builtInRows_)
        row->setLook(palette, row->pattern().name == store_.engine.name);
    for (PatternRow* row : userRows_) row->setLook(palette, false);

    const bool idle = !store_.boardBusy();
    savePattern_->setEnabled(idle && store_.engine.hasSelection());
    for (QWidget* control : boardControls_) control->setEnabled(idle);
    // The position of the store's theme in allThemes, which matches the combo's item order.
    const int themeIndex =
        int(std::find(std::begin(app::allThemes), std::end(app::allThemes), store_.theme) -
            app::allThemes);
    if (theme_->currentIndex() != themeIndex) theme_->setCurrentIndex(themeIndex);
    setTextIfChanged(density_,
                     QCoreApplication::translate("SidePanel", densityLabel).arg(store_.density));
    fewer_->setEnabled(store_.density > 0);
    more_->setEnabled(store_.density < 100);
    randomBox_->setFill(withOpacity(themeColor(palette.text), randomBoxTint));
    setTextIfChanged(rules_, QCoreApplication::translate("SidePanel", rulesSentence)
                                 .arg(store_.engine.birthCount)
                                 .arg(store_.engine.survivalMin)
                                 .arg(store_.engine.survivalMax));
    refreshIcons();
}

void SidePanel::rebuildUserRows() {
    // deleteLater defers destruction to the event loop, so a row whose click is still being
    // handled is not destroyed under it.
    for (PatternRow* row : userRows_) row->deleteLater();
    userRows_.clear();
    // The stretch at the end keeps the rows packed at the top.
    const int insertAt = patternRows_->count() - 1;
    for (const storage::UserPattern& user : store_.userPatterns) {
        // Each saved pattern is wrapped as an engine pattern, so a click places it through the
        // same store_.pattern call as a built-in row.
        engine::LifePattern pattern{user.name, savedCategory, savedDetail, user.rows};
        auto* row = new PatternRow(std::move(pattern), QString::fromStdString(user.name),
                                   QCoreApplication::translate("SidePanel", savedSubtitle));
        connect(row, &PatternRow::clicked, this, [this, row] { store_.pattern(row->pattern()); });
        // The constructor's leaveKeysToBoardIn has already run, so each row made here is handed
        // over to the board individually.
        leaveKeysToBoard(*row, board_, *this);
        patternRows_->insertWidget(insertAt + static_cast<int>(userRows_.size()), row);
        userRows_.push_back(row);
    }
    // A copy is kept, so that the next refresh can compare it against the store's list.
    shownUserPatterns_ = store_.userPatterns;
}

void SidePanel::refreshIcons() {
    // Icons are recoloured only when the theme differs from the one they were last drawn for; a
    // palette change under the same theme leaves them as they are.
    if (iconsTheme_ == store_.theme) return;
    iconsTheme_ = store_.theme;
    const QColor text = themeColor(store_.palette.text);
    fewer_->setIcon(symbolIcon(Symbol::minus, text));
    more_->setIcon(symbolIcon(Symbol::plus, text));
    generate_->setIcon(symbolIcon(Symbol::shuffle, text));
}

void SidePanel::paintEvent(QPaintEvent*) {
    // The two scroll areas have background filling turned off, so this panel colour shows through
    // them.
    QPainter(this).fillRect(rect(), themeColor(store_.palette.panel));
}

}  // namespace diveved::ui
