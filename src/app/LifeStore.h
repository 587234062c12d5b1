// SPDX-License-Identifier: GPL-3.0-or-later
// The application controller. It owns the one board (`engine`) and every piece of
// state the views share, and it is the only writer of that state: each command is
// one engine change, one status message and one autosave. Views read the public
// fields and change them only through the commands and setters below, one command
// for each user action; each emits changed() once, when its fields are updated (no
// payload: views re-read the store).
// Created once at start-up, lives on the main thread for the application's lifetime.
#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LifeHost.h"
#include "app/Palette.h"
#include "app/Sheet.h"
#include "app/Tool.h"
#include "app/TourStep.h"
#include "engine/FarAdvance.h"
#include "engine/LifeEngine.h"
#include "engine/LifePattern.h"
#include "storage/BundleInfo.h"
#include "storage/LifeError.h"
#include "storage/Preferences.h"
#include "storage/SessionRecord.h"
#include "storage/UserPattern.h"

class QTimer;

namespace diveved::storage {
struct PatternFile;
}

namespace diveved::app {

class AdvanceJob;
class AutosaveWorker;
class CloseDelegate;

class LifeStore : public QObject {
    Q_OBJECT

public:
    // Builds the default board, then restores the autosave, the preferences and theme,
    // the user patterns, the tour (from `tourBytes`) and the session record, each
    // falling back to its default. Only an autosave that exists but cannot be restored
    // is reported: it is moved aside and `message` says where. Starts no timer and
    // opens no dialog.
    explicit LifeStore(LifeHost* host = nullptr,
                       storage::BundleInfo info = storage::BundleInfo::installed(),
                       QByteArrayView tourBytes = bundledTour());
    ~LifeStore() override;

    // `host` is not owned; it must outlive the store or be replaced (null is allowed).
    void setHost(LifeHost* host);

    // Simulation.
    void toggle();
    void pause();  // stops a run if there is one; saves the session in every case
    void tick();   // one generation of a run: what the run timer does when it fires
    void step();
    void setSpeed(double generationsPerSecond);  // restarts the timer while running

    // Far steps. Step and each tick of a run advance stepSize() generations as one step
    // (one checkpoint, one record entry); a jump goes to a chosen generation. Long ones
    // run on a worker thread and end through the event loop.
    int64_t stepSize() const { return preferences.step_size; }
    void setStepSize(int64_t size);  // a power of two, 1 to 2^30; kept in the preferences
    void openGoTo();
    void applyGoTo();
    // Cancel and Esc while an advance runs: the board stays as it was.
    void cancelAdvance();
    // The advance being computed, if any.
    const AdvanceJob* advance() const { return advance_; }
    // Whether an advance holds the board: a step or jump, which commands that change the
    // board must wait for. A run's tick does not hold it; any such command drops it.
    bool boardBusy() const;

    // Editing.
    void undo();
    void redo();
    void back();
    void reset();
    void random();
    void clear();
    void unselect();
    void copySelection();
    void pasteSelection();
    void pattern(const engine::LifePattern& pattern);
    void place();
    // The keyboard's edit of the selected cells, or of the cursor cell when none is.
    void editSelection(engine::CellEdit edit);
    // Moves the cursor, extending the selection when `select` is set, and says where.
    void moveCursor(int64_t dx, int64_t dy, bool select);
    void placeCursor(engine::Cell cell);  // without a message: where the view centres it
    void setWrap(bool wrap);

    // Pointer strokes on the board. A stroke begins (pausing, and clearing the
    // selection), changes the board any number of times without a save, and finishes
    // with one save. A drag with Shift selects instead, and says how much.
    void beginStroke();
    void changeEngine(const std::function<void(engine::LifeEngine&)>& change);
    void finishStroke();
    void selectAlong(const std::vector<engine::Cell>& cells);

    // Dialogs.
    void openRules();
    void openBorders();
    void resetRuleFields();
    void applyRules();
    void applyBorders();
    void applyInfinite();
    void dismissSheet();

    // Fields the views set directly.
    void setTool(Tool tool);
    void setPan(bool pan);
    void setGrid(bool grid);
    void setMessage(const QString& message);
    void setDensity(int64_t density);
    void setZoomLabel(const QString& zoomLabel);
    void setTheme(Theme theme);  // applies the theme
    void setSheet(std::optional<Sheet> sheet);
    void setEntry(const QString& entry);
    void setWidth(const QString& width);
    void setHeight(const QString& height);
    void setLow(const QString& low);
    void setHigh(const QString& high);
    void setBirth(const QString& birth);
    void setError(const QString& error);
    void setTarget(const QString& target);

    // Themes.
    void applyTheme();

    // The guided tour.
    void firstTour();
    void startTour();
    void nextTourStep();
    void previousTourStep();
    void finishTour();  // "Finish" and "Skip"
    // The current step's area while the tour dialog is shown.
    std::optional<TourArea> tourArea() const;

    // Autosave, preferences and folders.
    void persist();
    QString base() const;     // the session folder
    QString library() const;  // the canvas library, resolved at every call
    std::string fingerprint() const;
    bool dirty() const;

    // Saved canvases and user patterns.
    QStringList savedFiles() const;
    void saveCanvas();
    void writeCanvas(bool overwrite);
    void loadCanvas();
    void loadFile(const QString& path);
    // The load dialog's choice: loads at once, or asks first when there are changes.
    void chooseCanvas(const QString& path);
    void savePattern();
    void storePattern();
    // "Cancel" of the save, overwrite and pattern dialogs: drops a pending after-save.
    void cancelSave();

    // Import and export.
    void open();
    // Imports a canvas document or a pattern file, told apart by content: what Import does
    // with the chosen file, and what a file given at start-up or dropped on the window gets.
    void importFile(const QString& path);
    // Exports the selection (a box of up to 262,144 cells), or else the whole board at any size,
    // proposing RLE.
    void exportPattern();
    void save();
    void exportDocument(const std::string& document);
    void exportRegion();

    // Pictures: the dialogs ("Export Image…", "Export Animation…"), and what they ask of
    // the store. The pictures themselves are made by the presentation layer.
    void openImageExport();
    void openAnimationExport();
    // The board area the view shows; none while there is no view.
    std::optional<engine::CellRegion> visibleRegion() const;
    // Asks where to write a picture, proposing the board's name with `extension`; none
    // when the user cancels.
    std::optional<QString> choosePictureFile(const QString& title, const QString& extension);
    // A picture was written: closes its dialog and says so.
    void finishPictureExport(const QString& message);

    // Closing, quitting and the unsaved-changes question.
    void requestClose(std::function<void()> completion);
    CloseDelegate& windowDelegate();
    void cancelClose();     // "Cancel"
    void discardChanges();  // "Discard"
    void saveChanges();     // "Save"
    // A quit while the board has unsaved changes: asks the unsaved-changes question in
    // place of any open dialog, and answers the quit through the host once it is
    // answered (or at once, if the changes are gone once the run is paused).
    void askBeforeQuit();
    // Answers the waiting quit through the host; no quit waits any longer.
    void answerQuit(bool quit);
    bool quitPending() const { return quitPending_; }
    // Whether an answer of the unsaved-changes question, or the next successful canvas
    // save, has something to carry out.
    bool closeWaiting() const { return bool(closeCompletion_); }
    bool saveWaiting() const { return bool(afterSave_); }

    const storage::BundleInfo& info() const { return info_; }
    // The run timer: present exactly while running.
    const QTimer* runTimer() const { return timer_; }

signals:
    void changed();

public:
    // What the views read. Each command and setter above emits changed() once these are
    // updated; nothing else writes them.

    // The board and the simulation.
    engine::LifeEngine engine;
    bool running = false;
    std::optional<std::vector<std::string>> pending;  // rows of the pattern being placed
    std::string pendingName;

    // The controls beside the board.
    Tool tool = Tool::paint;
    bool pan = false;  // pointer drags pan the view instead of drawing
    bool grid = true;  // grid lines are drawn
    QString message =
        QCoreApplication::translate("LifeStore", "Ready. Draw cells or choose a pattern.");
    int64_t density = 25;  // random-fill density in percent
    QString zoomLabel = QStringLiteral("100%");
    Palette palette = Palette::of(Theme::dark);
    Theme theme = Theme::dark;
    std::vector<storage::UserPattern> userPatterns;

    // The open dialog and its fields.
    std::optional<Sheet> sheet;
    QString entry;  // the name field of the save dialogs
    QString width = QStringLiteral("100");
    QString height = QStringLiteral("100");
    QString low = QStringLiteral("2");
    QString high = QStringLiteral("3");
    QString birth = QStringLiteral("3");
    QString error;   // the error line of the open dialog
    QString target;  // the generation field of the go-to dialog
    int64_t tourIndex = 0;

    // Read by views, set at start-up or as a side effect of saving; no notification.
    QString autosave;  // the autosave file, fixed at construction
    std::vector<TourStep> tour;
    storage::Preferences preferences;
    std::string savedFingerprint;  // the fingerprint of the board as last saved
    std::optional<QString> currentFile;

private:
    // Notifies observers, or, inside a command that gathers its changes, once it ends.
    void notify();
    // Held for the length of a command that calls other commands (a pause, an autosave
    // that fails, a dialog), so that the user's one action is one notification.
    class ChangeBatch {
    public:
        explicit ChangeBatch(LifeStore& store) : store_(store) { ++store_.batchDepth_; }
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        LifeStore& store_;
    };

    enum class Durability {
        durable,  // on the disk when persist returns
        // A run's generation: written beside the window's thread, whole for readers and
        // on the disk when the system gets to it; a failure is told once it is known.
        running,
    };
    // The session record as last encoded, and whether those bytes are on file.
    struct SessionRecordCache {
        storage::SessionRecord record;
        QByteArray bytes;
        bool written = false;
    };

    void persist(Durability durability);
    void startAutosaveWorker();
    // The outcome of a run's autosave written beside the window's thread.
    void runAutosaveWritten(const std::optional<storage::LifeError>& failure);
    // The status line's text for a failed autosave.
    static QString autosaveFailureText(const storage::LifeError& failure);
    [[nodiscard]] std::optional<storage::LifeError> writeSessionRecord(Durability durability);
    [[nodiscard]] static std::optional<storage::LifeError> writeFile(Durability durability,
                                                                     const QString& path,
                                                                     const QByteArray& bytes);
    BoardView* board() const;
    // Sends the action to a text field being edited; false when none is.
    bool sendToTextField(TextAction action);
    void restoreSession(QByteArrayView tourBytes);
    // What start-up made of the autosave: whether it became the board, and otherwise
    // what the user must be told about it (empty when there was nothing to restore).
    struct CanvasRestore {
        bool restored = false;
        QString notice;
    };
    CanvasRestore restoreCanvas();
    // Moves an unusable file of ours to a dated name beside it, so that nothing
    // overwrites it; returns the message that tells the user where it went.
    static QString keepAside(const QString& path);
    void restorePreferences();
    void restoreUserPatterns();
    void restoreSessionRecord(bool canvasRestored);
    bool hasUserPattern(const std::string& name) const;
    // Whether saving the pattern `name` to `file` would replace another pattern's file
    // (or a file that is no pattern of that name at all).
    bool patternFileInUse(const QString& name, const QString& file) const;
    // A failed load shows its error in the load dialog.
    void showLoadError(const QString& text);
    void stopTimer();
    void fitBoard();
    void importPattern(const storage::PatternFile& file, const QString& path);
    // Asks where to export, proposing the board's name with `extension`, and writes
    // `document`, or the pattern when the chosen name asks for a pattern format.
    void exportFile(const std::string& document,
                    const std::function<storage::PatternFile()>& pattern, const QString& extension);
    // Takes RLE or plaintext text as the pending pattern; false when it is neither.
    bool pastePattern(const QString& text);
    // Opens the error dialog with `text` as its error line.
    void showError(const QString& text);
    // "Could not <what>: <the failure's description>." for the status line.
    static QString failureText(const QString& what, const QString& description);
    void redrawBoard();

    // Starting and stopping runs.
    void startTimer();
    // Stops a run, saying so if there was one, without notifying or saving: the
    // command that calls it does both once it is done.
    void stopRun();

    void savePreferences();
    void ensureLibrary();

    // Far steps and jumps.
    enum class AdvanceKind { tick, step, jump };
    // Advances the board by `generations` as one step: at once when that is quick, else
    // on a worker.
    void advanceBy(int64_t generations, AdvanceKind kind);
    void startAdvance(int64_t generations, AdvanceKind kind);
    // The bytes an advance's own structures may take, from the preferences.
    size_t advanceMemory() const { return size_t(preferences.memory_mb) << 20; }
    void advanceFinished();
    // Takes the board an advance of `kind` ended with.
    void endAdvance(engine::AdvanceEnd end, const engine::LifeEngine& reached, AdvanceKind kind);
    void applyAdvance(const engine::LifeEngine& reached, AdvanceKind kind);
    // Cancels the advance being computed and forgets it, waiting for its worker.
    void dropAdvance();

    // The unsaved-changes question and what waits on it.
    std::function<void()> afterSave_;        // runs once after the next successful canvas write
    std::function<void()> closeCompletion_;  // what the unsaved-changes question leads to
    bool quitPending_ = false;               // a quit waits for the question's answer

    int batchDepth_ = 0;          // ChangeBatch guards open
    bool changePending_ = false;  // a notification waits for the outermost guard

    LifeHost* host_ = nullptr;
    storage::BundleInfo info_;
    QTimer* timer_ = nullptr;        // owned as a child object
    AdvanceJob* advance_ = nullptr;  // owned as a child object
    AdvanceKind advanceKind_ = AdvanceKind::step;
    engine::LifeEngine advanceStart_;  // the board the advance began from, sharing its storage
    std::unique_ptr<CloseDelegate> windowDelegate_;
    SessionRecordCache sessionRecord_;
    bool preferencesFailureShown_ = false;  // the user has been told they are not saved
    // The last run's autosave written beside the window's thread failed thus.
    std::optional<storage::LifeError> runAutosaveFailure_;
    // Last, so that it is gone, with every board it holds written, before the rest.
    std::unique_ptr<AutosaveWorker> autosaveWorker_;
};

}  // namespace diveved::app
