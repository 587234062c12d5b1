// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/LifeCanvas.h"

#include <QCoreApplication>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "app/LifeStore.h"
#include "canvas/BoardOverview.h"
#include "canvas/BoardPainter.h"
#include "canvas/FitBox.h"
#include "canvas/StrokeLine.h"

namespace diveved::canvas {

namespace {

// Marked for translation under the "LifeCanvas" context and translated in the constructor.
const char* const boardName = QT_TRANSLATE_NOOP("LifeCanvas", "Board");
const char* const boardDescription = QT_TRANSLATE_NOOP(
    "LifeCanvas",
    "The Life board. Click or drag to paint, Shift-drag to select, Alt-drag or the middle button "
    "to pan. Arrow keys move the cursor, Shift with arrows selects, Return makes cells alive (or "
    "places a pending pattern at the cursor), Delete makes them dead, Space inverts them, Escape "
    "clears the selection.");

// What one notch of a wheel without pixel deltas counts as, in pixel-delta units: three,
// so a notch zooms by about an eighth (1.04 cubed).
constexpr double wheelNotchDelta = 3.0;
// The zoom factor is wheelZoomBase raised to the delta. For example, a pixel delta of 10 zooms by
// about 1.48.
constexpr double wheelZoomBase = 1.04;
// Resizes to 10 points or less on either side do not trigger the first fit.
constexpr double firstFitMinimumSize = 10.0;

// Palette entries become opaque colours; the alpha is left at its default.
QColor color(QStringView entry) {
    const app::Rgb rgb = app::rgbColor(entry);
    return QColor(rgb.r, rgb.g, rgb.b);
}

BoardColors boardColors(const app::Palette& palette) {
    return {color(palette.background), color(palette.alive),  color(palette.muted),
            color(palette.grid),       color(palette.cursor), color(palette.selection),
            color(palette.preview)};
}

// The key's character without modifiers, lower-cased, as the character table compares
// it: "B" and "b" are one key, and Shift+= is "+".
QString keyCharacters(const QKeyEvent* event) {
    const int key = event->key();
    // Keys outside printable ASCII give an empty string, which matches no branch in
    // handleCharacterKey.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return {};
    // Qt reports letter keys by their upper-case code, so the code is lower-cased before
    // comparison.
    return QString(QChar(key)).toLower();
}

}  // namespace

LifeCanvas::LifeCanvas(app::LifeStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    // Strong focus lets the board receive keys. Mouse tracking delivers moves with no button held,
    // which steer the preview pointer. The opaque-paint flag holds because paintBoard fills every
    // point.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("LifeCanvas", boardName));
    setAccessibleDescription(QCoreApplication::translate("LifeCanvas", boardDescription));
    // Any store change repaints the board and resyncs the overview.
    connect(&store_, &app::LifeStore::changed, this, qOverload<>(&QWidget::update));
    // Clicks on the overview come back through centreOn.
    overview_ = new BoardOverview(
        store_, viewport_, [this](QPointF cells) { centreOn(cells); }, this);
    connect(&store_, &app::LifeStore::changed, overview_, &BoardOverview::sync);
}

void LifeCanvas::viewChanged() {
    update();
    overview_->sync();
}

void LifeCanvas::centreOn(QPointF cells) {
    // Solves center = origin + cells × scale for origin. For example, a centre of (400, 300),
    // cells (50, 20) and scale 4 give an origin of (200, 220).
    viewport_.origin = viewport_.center() - cells * viewport_.scale;
    viewChanged();
}

engine::CellRegion LifeCanvas::visibleRegion() const {
    return viewport_.visibleRegion();
}

void LifeCanvas::fit(bool living, bool defaultZoom) {
    viewport_.fit(fitBox(store_.engine, living), defaultZoom);
    // Only the first fit moves the cursor and the preview pointer to the middle cell; later fits
    // leave them where they are.
    if (!cursorCentered_) {
        const engine::Cell middle = viewport_.cellAt(viewport_.center());
        store_.placeCursor(middle);
        pointer_ = middle;
        cursorCentered_ = true;
    }
    updateZoom();
    viewChanged();
}

void LifeCanvas::focus() {
    setFocus(Qt::OtherFocusReason);
}

void LifeCanvas::zoom(double factor, std::optional<QPointF> at) {
    viewport_.zoom(factor, at);
    updateZoom();
    viewChanged();
}

void LifeCanvas::navigate(int64_t dx, int64_t dy, bool select) {
    store_.moveCursor(dx, dy, select);
    keyboardCursor_ = true;
    const engine::LifeEngine& engine = store_.engine;
    // Moves the viewport if needed, after the store has moved the cursor.
    viewport_.keepInView({engine.cursorX, engine.cursorY});
    // A pattern waiting to be placed follows the keyboard cursor too, so that it can be
    // placed without a pointer.
    if (store_.pending) pointer_ = {engine.cursorX, engine.cursorY};
    viewChanged();
}

void LifeCanvas::editSelected(engine::CellEdit change) {
    store_.editSelection(change);
    keyboardCursor_ = true;
    // Only a repaint is needed, because the viewport did not move.
    update();
}

bool LifeCanvas::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is a relative change, so 0.1 zooms by 1.1 around the pinch
            // position.
            zoom(1.0 + gesture->value(), gesture->position());
            return true;
        }
    }
    return QWidget::event(event);
}

void LifeCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Points into the store's pattern, which stays alive for the duration of the paint.
    const std::vector<std::string>* pending = store_.pending ? &*store_.pending : nullptr;
    paintBoard(painter, {store_.engine, viewport_, boardColors(store_.palette), store_.grid,
                         pending, pointer_, keyboardCursor_});
}

void LifeCanvas::resizeEvent(QResizeEvent* event) {
    const QSizeF size = event->size();
    // The first usable size is set directly and fitted to the live cells at the default zoom.
    // Later sizes go through the viewport's resize.
    if (!initialized_ && size.width() > firstFitMinimumSize &&
        size.height() > firstFitMinimumSize) {
        viewport_.size = size;
        initialized_ = true;
        fit(true, true);
        return;
    }
    viewport_.resize(size);
    // Qt repaints after a resize by itself; only the overview needs telling.
    overview_->sync();
}

void LifeCanvas::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    // A second button during a press, or any button other than left or middle, is passed on.
    if (pressed_ || (button != Qt::LeftButton && button != Qt::MiddleButton))
        return event->ignore();
    setFocus(Qt::MouseFocusReason);
    pressed_ = button;
    const QPointF p = event->position();
    // Per-press state is reset so that nothing carries over from the previous press.
    placed_ = false;
    // While an advance holds the board, every drag pans: nothing may change the board.
    panning_ = store_.pan || store_.boardBusy() || event->modifiers().testFlag(Qt::AltModifier) ||
               button == Qt::MiddleButton;
    lastPoint_ = p;
    lastCell_.reset();
    // A pending pattern is placed on the press itself. placed_ then makes the rest of the drag do
    // nothing.
    if (store_.pending && !panning_) {
        updatePointer(p);
        store_.place();
        placed_ = true;
        return;
    }
    selecting_ = event->modifiers().testFlag(Qt::ShiftModifier);
    // Shift selects even when the press would otherwise pan.
    if (selecting_) return select(p);
    if (panning_) return;
    // Begins a stroke that mouseReleaseEvent finishes, so that every cell of one drag belongs to
    // one stroke.
    store_.beginStroke();
    paint(p);
}

void LifeCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Hovering with no button held only moves the preview pointer.
    if (!pressed_) return updatePointer(p);
    if (placed_) return;
    if (selecting_) return select(p);
    if (panning_) {
        // Pans by the movement since the previous event of this press; lastPoint_ is updated
        // below.
        viewport_.panBy(p - lastPoint_);
        viewChanged();
    } else {
        paint(p);
    }
    lastPoint_ = p;
}

void LifeCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release of the button that started the press ends it.
    if (!pressed_ || event->button() != *pressed_) return event->ignore();
    pressed_.reset();
    lastCell_.reset();
    // Only painting presses began a stroke, so only they finish one.
    if (!panning_ && !selecting_) store_.finishStroke();
    panning_ = false;
    selecting_ = false;
}

void LifeCanvas::wheelEvent(QWheelEvent* event) {
    // Qt's deltas are positive when the wheel turns away from the user. That zooms in,
    // which is what the same gesture does under natural scrolling, where the scroll
    // delta has the opposite sign and a negative delta zooms in.
    const double delta = !event->pixelDelta().isNull()
                             ? event->pixelDelta().y()
                             : event->angleDelta().y() / 120.0 * wheelNotchDelta;
    // A zero vertical delta, as from a purely horizontal scroll, does not zoom. The event is
    // accepted either way.
    if (delta != 0.0) zoom(std::pow(wheelZoomBase, delta), event->position());
    event->accept();
}

// Commands with a menu item (undo, the clipboard, step, fit, full screen) are the
// window's, under its shortcuts; the board reads only the keys that have none.
void LifeCanvas::keyPressEvent(QKeyEvent* event) {
    // Named keys are tried first, then characters; anything else goes to QWidget.
    if (handleNamedKey(event) || handleCharacterKey(event)) return event->accept();
    QWidget::keyPressEvent(event);
}

bool LifeCanvas::handleNamedKey(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool busy = store_.boardBusy();  // an advance holds the board: no edits
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return is consumed while the board is busy so that it does nothing.
            if (busy) return true;
            if (store_.pending)
                placeAtCursor();
            else
                editSelected(engine::CellEdit::alive);
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            if (!busy) editSelected(engine::CellEdit::dead);
            return true;
        case Qt::Key_Escape:
            // Holding Escape does not repeat the unselect.
            if (event->isAutoRepeat()) return true;
            store_.unselect();
            keyboardCursor_ = true;
            update();
            return true;
        case Qt::Key_Left:
            navigate(-1, 0, shift);
            return true;
        case Qt::Key_Right:
            navigate(1, 0, shift);
            return true;
        case Qt::Key_Down:
            navigate(0, 1, shift);
            return true;
        case Qt::Key_Up:
            navigate(0, -1, shift);
            return true;
        default:
            return false;
    }
}

bool LifeCanvas::handleCharacterKey(QKeyEvent* event) {
    const QString characters = keyCharacters(event);
    if (characters == u" ") {
        if (!store_.boardBusy()) editSelected(engine::CellEdit::invert);
    } else if (characters == u"b")
        store_.setTool(app::Tool::paint);
    else if (characters == u"e")
        store_.setTool(app::Tool::erase);
    else if (characters == u"h")
        store_.setPan(!store_.pan);
    else if (characters == u"+" || characters == u"=")
        zoom(Viewport::zoomInFactor);
    else if (characters == u"-")
        zoom(Viewport::zoomOutFactor);
    else
        return false;
    return true;
}

// Called after every change of scale, so the store's zoom label follows the viewport.
void LifeCanvas::updateZoom() {
    store_.setZoomLabel(viewport_.zoomLabel());
}

void LifeCanvas::updatePointer(QPointF point) {
    const engine::Cell cell = viewport_.cellAt(point);
    // Off a bordered board, the pointer keeps the last valid cell.
    if (store_.engine.valid(cell.x, cell.y)) pointer_ = cell;
    update();
}

void LifeCanvas::paint(QPointF point) {
    const engine::Cell cell = viewport_.cellAt(point);
    const bool alive = store_.tool == app::Tool::paint;
    // Every cell on the line from the last painted cell is set, so a fast drag leaves no gaps. The
    // first event of a stroke paints just its own cell.
    const std::vector<engine::Cell> line = paintLine(lastCell_.value_or(cell), cell);
    // The whole line is applied in one engine change.
    store_.changeEngine([&line, alive](engine::LifeEngine& engine) {
        for (const engine::Cell& c : line) engine.set(c.x, c.y, alive);
    });
    lastCell_ = cell;
    update();
}

void LifeCanvas::select(QPointF point) {
    const engine::Cell cell = viewport_.cellAt(point);
    // Cells off the board are ignored and leave lastCell_ as it was, so the line resumes from the
    // last valid cell.
    if (!store_.engine.valid(cell.x, cell.y)) return;
    const std::vector<engine::Cell> line = selectLine(lastCell_.value_or(cell), cell);
    lastCell_ = cell;
    keyboardCursor_ = true;
    store_.selectAlong(line);
    update();
}

void LifeCanvas::placeAtCursor() {
    const engine::LifeEngine& engine = store_.engine;
    // The cursor becomes the pattern's centre only when it is on the board; otherwise the last
    // pointer cell is used.
    if (engine.valid(engine.cursorX, engine.cursorY)) pointer_ = {engine.cursorX, engine.cursorY};
    store_.place();
}

}  // namespace diveved::canvas
