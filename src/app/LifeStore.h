// The application controller. It owns the one board (`engine`) and every piece of
// state the views share, and it is the only writer of that state: each command is
// one engine change, one status message and one autosave. Views read the public
// fields and change them only through the commands and setters below, each of which
// emits changed() once its fields are updated (no payload: views re-read the store).
// Created once at start-up, lives on the main thread for the application's lifetime.
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BundleInfo.h"
#include "LifeEngine.h"
#include "LifeError.h"
#include "LifeHost.h"
#include "LifePattern.h"
#include "Palette.h"
#include "Preferences.h"
#include "SessionRecord.h"
#include "TourStep.h"
#include "UserPattern.h"

class CloseDelegate;
struct PatternFile;
class QTimer;

class LifeStore : public QObject {
    Q_OBJECT

public:
    // Builds the default board, then restores the autosave, the preferences and theme,
    // the user patterns, the tour (from `tourBytes`) and the session record, each
    // falling back to its default. Only an autosave that exists but cannot be restored
    // is reported: it is moved aside and `message` says where. Starts no timer and
    // opens no dialog.
    explicit LifeStore(LifeHost* host = nullptr, BundleInfo info = BundleInfo::installed(),
                       QByteArrayView tourBytes = bundledTour());
    ~LifeStore() override;

    // `host` is not owned; it must outlive the store or be replaced (null is allowed).
    void setHost(LifeHost* host);

    // Simulation.
    void toggle();
    void pause();  // stops a run if there is one; saves the session in every case
    void startTimer();
    void tick();  // one generation of a run: what the run timer does when it fires
    void step();
    void setSpeed(double generationsPerSecond);  // restarts the timer while running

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
    void pattern(const LifePattern& pattern);
    void place();
    // Edits by the board view (strokes, selection, cursor): no pause and no save; the
    // view calls persist() when the edit is complete.
    void changeEngine(const std::function<void(LifeEngine&)>& change);

    // Dialogs.
    void openRules();
    void openBorders();
    void resetRuleFields();
    void applyRules();
    void applyBorders();
    void applyInfinite();
    void dismissSheet();

    // Fields the views set directly.
    void setTool(const QString& tool);
    void setPan(bool pan);
    void setGrid(bool grid);
    void setMessage(const QString& message);
    void setDensity(int64_t density);
    void setZoomLabel(const QString& zoomLabel);
    void setTheme(const QString& theme);  // applies the theme
    void setSheet(const std::optional<QString>& sheet);
    void setEntry(const QString& entry);
    void setWidth(const QString& width);
    void setHeight(const QString& height);
    void setLow(const QString& low);
    void setHigh(const QString& high);
    void setBirth(const QString& birth);
    void setError(const QString& error);

    // Themes.
    void applyTheme();

    // The guided tour.
    void firstTour();
    void startTour();
    void nextTourStep();
    void previousTourStep();
    void finishTour();  // "Finish" and "Skip"
    // The current step's area while the tour dialog is shown.
    std::optional<QString> tourArea() const;

    // Autosave, preferences and folders.
    void persist();
    void savePreferences();
    void ensureLibrary();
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

    // Closing, quitting and the unsaved-changes question.
    void requestClose(std::function<void()> completion);
    CloseDelegate& windowDelegate();
    void cancelClose();     // "Cancel"
    void discardChanges();  // "Discard"
    void saveChanges();     // "Save"
    // Clears quitPending and answers the waiting quit through the host.
    void answerQuit(bool quit);

    const BundleInfo& info() const { return info_; }
    // The run timer: present exactly while running.
    const QTimer* runTimer() const { return timer_; }

signals:
    void changed();

public:
    // Published: every change emits changed().
    LifeEngine engine;
    bool running = false;
    QString tool = QStringLiteral("Paint");  // "Paint" or "Erase"
    bool pan = false;                        // pointer drags pan the view instead of drawing
    bool grid = true;                        // grid lines are drawn
    QString message = QStringLiteral("Ready. Draw cells or choose a pattern.");
    int64_t density = 25;  // random-fill density in percent
    QString zoomLabel = QStringLiteral("100%");
    Palette palette = Palette::forName(u"Dark");
    QString theme = QStringLiteral("Dark");
    std::optional<QString> sheet;  // the open dialog, e.g. "save" or "rules"
    QString entry;                 // the name field of the save dialogs
    QString width = QStringLiteral("100");
    QString height = QStringLiteral("100");
    QString low = QStringLiteral("2");
    QString high = QStringLiteral("3");
    QString birth = QStringLiteral("3");
    std::vector<UserPattern> userPatterns;
    std::optional<std::vector<std::string>> pending;  // rows of the pattern being placed
    std::string pendingName;
    int64_t tourIndex = 0;
    QString error;  // the error line of the open dialog

    // Not published.
    QString autosave;  // the autosave file, fixed at construction
    std::vector<TourStep> tour;
    Preferences preferences;
    std::string savedFingerprint;  // the fingerprint of the board as last saved
    std::optional<QString> currentFile;
    std::function<void()> afterSave;  // runs once after the next successful canvas write
    bool quitPending = false;
    std::function<void()> closeCompletion;  // what the unsaved-changes question leads to

private:
    enum class Durability {
        durable,     // on the disk when persist returns
        atomicOnly,  // whole for readers, on the disk when the system gets to it
    };
    // The session record as last encoded, and whether those bytes are on file.
    struct SessionRecordCache {
        SessionRecord record;
        QByteArray bytes;
        bool written = false;
    };

    void persist(Durability durability);
    [[nodiscard]] std::optional<LifeError> writeSessionRecord(Durability durability);
    [[nodiscard]] static std::optional<LifeError> writeFile(Durability durability,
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
    void importPattern(const PatternFile& file, const QString& path);
    // Asks where to export, proposing the board's name with `extension`, and writes
    // `document`, or the pattern when the chosen name asks for a pattern format.
    void exportFile(const std::string& document, const std::function<PatternFile()>& pattern,
                    const QString& extension);
    // Takes RLE or plaintext text as the pending pattern; false when it is neither.
    bool pastePattern(const QString& text);
    // Opens the error dialog with `text` as its error line.
    void showError(const QString& text);
    // "Could not <what>: <the failure's description>." for the status line.
    static QString failureText(const QString& what, const QString& description);
    void redrawBoard();

    LifeHost* host_ = nullptr;
    BundleInfo info_;
    QTimer* timer_ = nullptr;  // owned as a child object
    std::unique_ptr<CloseDelegate> windowDelegate_;
    SessionRecordCache sessionRecord_;
    bool preferencesFailureShown_ = false;  // the user has been told they are not saved
};
