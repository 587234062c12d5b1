// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainArea.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <bit>
#include <cmath>

#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "canvas/LifeCanvas.h"
#include "storage/Preferences.h"
#include "ui/AdvanceProgress.h"
#include "ui/BoardFrame.h"
#include "ui/BoardKeys.h"
#include "ui/CapsuleButton.h"
#include "ui/Icons.h"
#include "ui/PanelStyle.h"
#include "ui/PopulationGraph.h"
#include "ui/ThemeColors.h"
#include "ui/TourAnchors.h"

namespace diveved::ui {

namespace {
// The margins are in pixels: outerMargin pads the header, the statistics and the control rows;
// boardMargin sits beside the chart and the board; toolMargin and statusMargin are the vertical
// padding of the control block and the status row.
constexpr int outerMargin = 22;
constexpr int boardMargin = 16;
constexpr int toolMargin = 16;
constexpr int statusMargin = 12;
constexpr int toolWidth = 136;
constexpr int zoomLabelWidth = 40;
constexpr int startWidth = 84;
constexpr int speedWidth = 170;
constexpr int stepSizeWidth = 128;
constexpr int runDotSize = 6;
// The zoom buttons pass this factor, or its inverse 1/1.2 ≈ 0.833, to the board's zoom, so one
// press in and one press out give the board reciprocal factors.
constexpr double zoomStep = 1.2;
// The opacity applied to the panel colour that refresh hands to the board frame's look.
constexpr double hintOpacity = 0.72;

// This heading sits below the board's name and is never passed through translate.
constexpr auto appHeading = "DIVEVED";
// QT_TRANSLATE_NOOP only marks these strings for extraction. They are translated where they are
// used, by QCoreApplication::translate with the same "MainArea" context, so the two contexts must
// stay equal or the translation is not found.
constexpr auto infiniteCanvas = QT_TRANSLATE_NOOP("MainArea", "Infinite");
// %1 is filled with the column count and %2 with the row count, in that order, in refresh.
constexpr auto canvasSize = QT_TRANSLATE_NOOP("MainArea", "%1 × %2");
constexpr auto runningText = QT_TRANSLATE_NOOP("MainArea", "Running");
constexpr auto pausedText = QT_TRANSLATE_NOOP("MainArea", "Paused");
constexpr auto panHint = QT_TRANSLATE_NOOP("MainArea", "Drag to explore");
// %1 is filled with the current tool's name, lower-cased.
constexpr auto toolHint = QT_TRANSLATE_NOOP("MainArea", "Drag to %1 · Scroll to zoom");
// Used twice: as the caption above the duration and as the slider's accessible name.
constexpr auto durationHeading = QT_TRANSLATE_NOOP("MainArea", "Duration (seconds)");

// The tooltip is set only when `help` is non-empty. The button has no parent until a layout places
// it.
QPushButton* plainButton(const QString& text, const QString& help = {}) {
    auto* button = new QPushButton(text);
    if (!help.isEmpty()) button->setToolTip(help);
    return button;
}

// A statistic: a small spaced caption above its value.
QWidget* statistic(const QString& caption, QLabel*& value) {
    // `value` is an out-parameter. The caller's member is pointed at the value label, so refresh
    // can later fill that label.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(panelLabel(caption, panelFont(9, QFont::Medium, 1.3), true));
    // The value label starts empty; refresh writes its text.
    value = panelLabel({}, panelFont(18, QFont::Medium));
    column->addWidget(value);
    return box;
}
}  // namespace

// The area is built top to bottom in the order below, so the order of the adds is the on-screen
// order.
MainArea::MainArea(app::LifeStore& store, canvas::LifeCanvas& board, TourAnchors& anchors,
                   QWidget* parent)
    : QWidget(parent), store_(store), board_(board) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader(anchors));
    column->addWidget(buildStatistics(anchors));

    graph_ = new PopulationGraph;
    anchors.mark(graph_, app::TourArea::populationGraph);
    auto* chartRow = new QHBoxLayout;
    chartRow->setContentsMargins(boardMargin, 0, boardMargin, 12);
    chartRow->addWidget(graph_);
    column->addLayout(chartRow);

    frame_ = new BoardFrame(&board_);
    anchors.mark(&board_, app::TourArea::canvas);
    auto* boardRow = new QHBoxLayout;
    boardRow->setContentsMargins(boardMargin, 0, boardMargin, 0);
    boardRow->addWidget(&board_);
    // Stretch factor 1 gives the board row all spare vertical height; the other rows keep their
    // size hints.
    column->addLayout(boardRow, 1);

    auto* controls = new QVBoxLayout;
    controls->setContentsMargins(outerMargin, toolMargin, outerMargin, toolMargin);
    controls->setSpacing(10);
    controls->addWidget(buildTools(anchors));
    controls->addWidget(buildRun(anchors));
    column->addLayout(controls);

    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(outerMargin, statusMargin, outerMargin, statusMargin);
    status_ = panelLabel({}, panelFont(11), true);
    // Ignored horizontal policy keeps a long status message from widening the row or the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusRow->addWidget(status_, 1);
    progress_ = new AdvanceProgress(store_);
    // Equal stretch factors split the status row's width evenly between the message and the
    // progress.
    statusRow->addWidget(progress_, 1);
    column->addLayout(statusRow);
    leaveKeysToBoardIn(*this, board_);
    // refresh dereferences every widget member, so it must run only after all the build steps have
    // created them.
    refresh();
}

QWidget* MainArea::buildHeader(TourAnchors& anchors) {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(outerMargin, outerMargin, outerMargin, outerMargin);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    name_ = panelLabel({}, panelFont(22, QFont::DemiBold));
    names->addWidget(name_);
    names->addWidget(panelLabel(appHeading, panelFont(9, QFont::Medium, 2), true));
    row->addLayout(names, 1);

    back_ = plainButton(QCoreApplication::translate("MainArea", "Back"));
    redo_ = plainButton(QCoreApplication::translate("MainArea", "Redo"));
    undo_ = plainButton(QCoreApplication::translate("MainArea", "Undo"),
                        QCoreApplication::translate("MainArea", "Undo (Ctrl+Z)"));
    reset_ = plainButton(QCoreApplication::translate("MainArea", "Reset Gen 0"),
                         QCoreApplication::translate("MainArea", "Reset Gen 0"));
    // The button is kept both as a local for the connection and in clear_ so refresh can enable or
    // disable it.
    auto* clear = clear_ = plainButton(QCoreApplication::translate("MainArea", "Clear"));
    auto* help = help_ = plainButton(QCoreApplication::translate("MainArea", "Help"));
    connect(back_, &QPushButton::clicked, this, [this] { store_.back(); });
    connect(redo_, &QPushButton::clicked, this, [this] { store_.redo(); });
    connect(undo_, &QPushButton::clicked, this, [this] { store_.undo(); });
    connect(reset_, &QPushButton::clicked, this, [this] { store_.reset(); });
    connect(clear, &QPushButton::clicked, this, [this] { store_.clear(); });
    connect(help, &QPushButton::clicked, this, [this] { store_.startTour(); });
    // All four history buttons share one tour area.
    for (QPushButton* history : {back_, redo_, undo_, reset_})
        anchors.mark(history, app::TourArea::undo);
    for (QPushButton* button : {back_, redo_, undo_, reset_, clear, help}) row->addWidget(button);
    return header;
}

// The statistics row holds the generation, live-cell and canvas-size values, the chart-size button
// and the run indicator.
QWidget* MainArea::buildStatistics(TourAnchors& anchors) {
    auto* statistics = new QWidget;
    auto* row = new QHBoxLayout(statistics);
    row->setContentsMargins(outerMargin, 0, outerMargin, 18);
    row->setSpacing(28);
    // statistic points generation_ at the new value label through its reference parameter; the
    // next two lines do the same for population_ and size_.
    row->addWidget(statistic(QCoreApplication::translate("MainArea", "GENERATION"), generation_));
    row->addWidget(statistic(QCoreApplication::translate("MainArea", "Live cells"), population_));
    row->addWidget(statistic(QCoreApplication::translate("MainArea", "Canvas"), size_));
    auto* chartSize = chartSize_ =
        plainButton(QCoreApplication::translate("MainArea", "Specify Chart Size"));
    chartSize->setFont(panelFont(11));
    connect(chartSize, &QPushButton::clicked, this, [this] { store_.openBorders(); });
    anchors.mark(chartSize, app::TourArea::chartSize);
    row->addWidget(chartSize);
    // The stretch pushes the run indicator to the row's right edge.
    row->addStretch();
    // A radius of half the side (3 of 6 pixels) makes the box a round dot.
    runDot_ = new RoundedBox(runDotSize / 2.0);
    runDot_->setFixedSize(runDotSize, runDotSize);
    runState_ = panelLabel({}, panelFont(11), true);
    auto* indicator = new QHBoxLayout;
    indicator->setSpacing(6);
    indicator->addWidget(runDot_);
    indicator->addWidget(runState_);
    row->addLayout(indicator);
    return statistics;
}

QWidget* MainArea::buildTools(TourAnchors& anchors) {
    auto* tools = new QWidget;
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 0, 0, 0);

    auto* picker = new QWidget;
    picker->setFixedWidth(toolWidth);
    picker->setToolTip(QCoreApplication::translate("MainArea", "B: Paint · E: Erase"));
    picker->setAccessibleName(QCoreApplication::translate("MainArea", "Tool"));
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    // A QButtonGroup is exclusive by default, so checking one segment unchecks the other. It is
    // parented to the picker and is freed with it.
    auto* group = new QButtonGroup(picker);
    // The loop runs over the addresses of the two members, and the tool is picked by comparing
    // those addresses.
    for (QPushButton** segment : {&paint_, &erase_}) {
        const app::Tool tool = segment == &paint_ ? app::Tool::paint : app::Tool::erase;
        *segment = new QPushButton(app::toolName(tool));
        (*segment)->setCheckable(true);
        group->addButton(*segment);
        segments->addWidget(*segment);
        // A click only sets the store's tool; refresh then checks the segments from the store.
        connect(*segment, &QPushButton::clicked, this, [this, tool] { store_.setTool(tool); });
    }
    anchors.mark(picker, app::TourArea::tools);
    row->addWidget(picker);

    pan_ = new CapsuleButton(QCoreApplication::translate("MainArea", "Pan"), 8,
                             QMargins(14, 7, 14, 7));
    pan_->setToolTip(QCoreApplication::translate("MainArea", "Toggle Pan (H)"));
    // The new value is the negation of store_.pan as it stands at the click.
    connect(pan_, &CapsuleButton::clicked, this, [this] { store_.setPan(!store_.pan); });
    anchors.mark(pan_, app::TourArea::tools);
    row->addWidget(pan_);

    grid_ = new QCheckBox(QCoreApplication::translate("MainArea", "Grid"));
    grid_->setFont(panelFont(11));
    // Only user toggles reach setGrid; refresh blocks this box's signals while it syncs the box
    // with the store.
    connect(grid_, &QCheckBox::toggled, this, [this](bool on) { store_.setGrid(on); });
    row->addWidget(grid_);

    unselect_ = plainButton(QCoreApplication::translate("MainArea", "Unselect"));
    connect(unselect_, &QPushButton::clicked, this, [this] { store_.unselect(); });
    anchors.mark(unselect_, app::TourArea::unselect);
    row->addWidget(unselect_);
    row->addStretch();

    zoomOut_ = new QToolButton;
    zoomOut_->setAccessibleName(QCoreApplication::translate("MainArea", "Zoom out"));
    connect(zoomOut_, &QToolButton::clicked, this, [this] { board_.zoom(1 / zoomStep); });
    zoom_ = panelLabel({}, panelFont(10));
    zoom_->setFixedWidth(zoomLabelWidth);
    zoom_->setAlignment(Qt::AlignCenter);
    zoomIn_ = new QToolButton;
    zoomIn_->setAccessibleName(QCoreApplication::translate("MainArea", "Zoom in"));
    connect(zoomIn_, &QToolButton::clicked, this, [this] { board_.zoom(zoomStep); });
    auto* fit = plainButton(QCoreApplication::translate("MainArea", "Fit"),
                            QCoreApplication::translate("MainArea", "Fit live cells (F)"));
    connect(fit, &QPushButton::clicked, this, [this] { board_.fit(true, false); });
    anchors.mark(fit, app::TourArea::fit);
    // The explicit initializer_list is needed because the four controls have different pointer
    // types, from which a braced list cannot deduce one element type.
    for (QWidget* control : std::initializer_list<QWidget*>{zoomOut_, zoom_, zoomIn_, fit})
        row->addWidget(control);
    return tools;
}

QWidget* MainArea::buildRun(TourAnchors& anchors) {
    auto* run = new QWidget;
    auto* row = new QHBoxLayout(run);
    row->setContentsMargins(0, 0, 0, 0);

    // The button starts with no text; refresh gives it Start or Stop and a matching icon.
    start_ = new CapsuleButton({}, 12, QMargins(10, 10, 10, 10));
    start_->setFixedWidth(startWidth);
    connect(start_, &CapsuleButton::clicked, this, [this] { store_.toggle(); });
    anchors.mark(start_, app::TourArea::start);
    row->addWidget(start_);
    auto* step = step_ = plainButton(QCoreApplication::translate("MainArea", "Step"),
                                     QCoreApplication::translate("MainArea", "Step (.)"));
    connect(step, &QPushButton::clicked, this, [this] { store_.step(); });
    // Step shares the start button's tour area.
    anchors.mark(step, app::TourArea::start);
    row->addWidget(step);
    row->addWidget(buildStepSize());

    auto* speed = new QWidget;
    speed->setFixedWidth(speedWidth);
    auto* speedColumn = new QVBoxLayout(speed);
    speedColumn->setContentsMargins(0, 0, 0, 0);
    speedColumn->setSpacing(2);
    speedColumn->addWidget(
        panelLabel(QCoreApplication::translate("MainArea", durationHeading), panelFont(10), true));
    // A monospace font gives every digit the same width, so the duration label keeps its width as
    // the value changes.
    QFont digits = panelFont(10);
    digits.setStyleHint(QFont::Monospace);
    digits.setFamily(QStringLiteral("monospace"));
    duration_ = panelLabel({}, digits, true);
    speedColumn->addWidget(duration_);
    speed_ = new QSlider(Qt::Horizontal);
    // The range is in hundredths of a second per generation: 10 to 1000 means 0.10 s to 10.00 s.
    speed_->setRange(fastestDuration, slowestDuration);
    speed_->setSingleStep(1);
    // One page step is 10 hundredths, i.e. 0.1 s.
    speed_->setPageStep(10);
    speed_->setAccessibleName(QCoreApplication::translate("MainArea", durationHeading));
    connect(speed_, &QSlider::valueChanged, this, &MainArea::setDuration);
    speedColumn->addWidget(speed_);
    row->addWidget(speed);

    wrap_ = new QCheckBox(QCoreApplication::translate("MainArea", "Wrap edges"));
    wrap_->setFont(panelFont(11));
    wrap_->setToolTip(
        QCoreApplication::translate("MainArea", "Connect opposite edges of the canvas"));
    connect(wrap_, &QCheckBox::toggled, this, [this](bool on) { store_.setWrap(on); });
    row->addWidget(wrap_);
    row->addStretch();
    return run;
}

QWidget* MainArea::buildStepSize() {
    // Powers of two, 1 to 2^30: the item's index is the exponent.
    stepSize_ = new QComboBox;
    const QLocale locale;
    // int64_t keeps the doubling from overflowing int near the top of the range. Item 3, for
    // example, reads "× 8", with locale digit grouping for the larger sizes.
    for (int64_t size = 1; size <= storage::largestStepSize; size *= 2) {
        stepSize_->addItem(
            QCoreApplication::translate("MainArea", "× %1").arg(locale.toString(qlonglong(size))));
    }
    stepSize_->setFixedWidth(stepSizeWidth);
    stepSize_->setAccessibleName(QCoreApplication::translate("MainArea", "Step size"));
    stepSize_->setToolTip(
        QCoreApplication::translate("MainArea", "Generations each step and run tick advance"));
    // activated fires only on a user choice, not on setCurrentIndex, so refresh can set the index
    // without this reaching the store.
    connect(stepSize_, &QComboBox::activated, this,
            [this](int index) { store_.setStepSize(int64_t{1} << index); });
    return stepSize_;
}

void MainArea::setDuration(int hundredths) {
    // The slider value is never below 10, so this division never divides by zero. For example, 50
    // hundredths gives a speed of 2.0, which refresh shows as 0.50 seconds and as slider value 50.
    store_.setSpeed(100.0 / hundredths);
}

void MainArea::refresh() {
    const engine::LifeEngine& engine = store_.engine;
    const app::Palette& palette = store_.palette;
    // ink is the palette background and mint the live-cell colour; both are reused below for the
    // frame, the pan and start looks and the run dot.
    const QColor ink = themeColor(palette.background);
    const QColor mint = themeColor(palette.alive);

    setTextIfChanged(name_, app::shownCatalogueText(engine.name));
    // While an advance holds the board, nothing here may change it.
    const bool idle = !store_.boardBusy();
    // Back needs a generation other than 0, Redo and Undo need entries in their lists, and Reset
    // needs a seed; all four also need an idle board.
    back_->setEnabled(idle && engine.generation != 0);
    redo_->setEnabled(idle && !engine.redos.empty());
    undo_->setEnabled(idle && !engine.history.empty());
    reset_->setEnabled(idle && engine.seed.has_value());
    // The casts give the braced list one element type, since the controls are of different
    // classes.
    for (QWidget* control : {static_cast<QWidget*>(clear_), static_cast<QWidget*>(help_),
                             static_cast<QWidget*>(chartSize_), static_cast<QWidget*>(start_),
                             static_cast<QWidget*>(step_)})
        control->setEnabled(idle);

    const QLocale locale;
    setTextIfChanged(generation_, locale.toString(static_cast<qlonglong>(engine.generation)));
    setTextIfChanged(population_, locale.toString(static_cast<qlonglong>(engine.population())));
    // A bordered canvas shows its columns × rows; otherwise the translated "Infinite" is shown.
    setTextIfChanged(
        size_,
        engine.borders
            ? QCoreApplication::translate("MainArea", canvasSize).arg(engine.cols).arg(engine.rows)
            : QCoreApplication::translate("MainArea", infiniteCanvas));
    // The dot is the live-cell colour while running and gray while paused.
    runDot_->setFill(store_.running ? mint : QColor(Qt::gray));
    setTextIfChanged(runState_, QCoreApplication::translate(
                                    "MainArea", store_.running ? runningText : pausedText));

    graph_->setSeries(engine.populationSeries(), palette);
    graph_->setStepSize(store_.stepSize());

    // In pan mode the hint speaks of exploring; otherwise it names the current tool.
    const QString hint = store_.pan ? QCoreApplication::translate("MainArea", panHint)
                                    : QCoreApplication::translate("MainArea", toolHint)
                                          .arg(app::toolName(store_.tool).toLower());
    frame_->setLook({hint, ink, withOpacity(themeColor(palette.panel), hintOpacity),
                     secondaryTextColor(palette), mint});

    // Both segments are set from the store, so a tool changed by other means shows here too.
    paint_->setChecked(store_.tool == app::Tool::paint);
    erase_->setChecked(store_.tool == app::Tool::erase);
    // On, the button is filled with the live-cell colour and ink is its last colour; off, its
    // first colour is transparent.
    pan_->setLook(store_.pan ? CapsuleButton::Look{mint, mint, ink}
                             : CapsuleButton::Look{Qt::transparent, mint, mint});
    {
        // The blocker stops setChecked from emitting toggled, which would call setGrid back during
        // a refresh.
        const QSignalBlocker blocker(grid_);
        grid_->setChecked(store_.grid);
    }
    // Unselect depends only on a selection existing, not on the board being idle.
    unselect_->setEnabled(engine.hasSelection());
    setTextIfChanged(zoom_, store_.zoomLabel);

    start_->setText(store_.running ? QCoreApplication::translate("MainArea", "Stop")
                                   : QCoreApplication::translate("MainArea", "Start"));
    start_->setLook({mint, Qt::transparent, ink});
    // Icons are redrawn only when the theme or the running state changes. iconsTheme_ starts
    // empty, so the first refresh always draws them.
    if (iconsTheme_ != store_.theme || iconsRunning_ != store_.running) {
        iconsTheme_ = store_.theme;
        iconsRunning_ = store_.running;
        start_->setIcon(symbolIcon(store_.running ? Symbol::pause : Symbol::play, ink));
        const QColor text = themeColor(palette.text);
        zoomOut_->setIcon(symbolIcon(Symbol::minus, text));
        zoomIn_->setIcon(symbolIcon(Symbol::plus, text));
    }
    // The label shows seconds per generation: a speed of 4 reads "0.25".
    setTextIfChanged(duration_, QString::asprintf("%.2f", 1.0 / engine.speed));
    {
        const QSignalBlocker blocker(speed_);
        // Without the blocker the rounded value would feed back through setDuration. For example,
        // speed 3 gives 100/3 ≈ 33.3, rounded to 33, which would set the speed to 100/33 ≈ 3.03.
        speed_->setValue(static_cast<int>(std::lround(100.0 / engine.speed)));
    }
    {
        const QSignalBlocker blocker(wrap_);
        wrap_->setChecked(engine.wrap);
    }
    // Wrapping can be toggled only on a bordered canvas and while the board is idle.
    wrap_->setEnabled(idle && engine.borders);
    // The step size is a power of two, so its count of trailing zero bits is the combo index: 8
    // gives 3.
    const int exponent = std::countr_zero(uint64_t(store_.stepSize()));
    // The index is set only when it differs, which leaves the combo alone on most refreshes.
    if (stepSize_->currentIndex() != exponent) stepSize_->setCurrentIndex(exponent);
    setTextIfChanged(status_, store_.message);
    progress_->refresh();
}

}  // namespace diveved::ui
