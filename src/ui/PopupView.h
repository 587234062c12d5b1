// The dialog shown over the main window while the store's `sheet` names one: a panel
// in the theme's colours, 540 wide, that takes all input until a button closes it.
// Escape does not dismiss it; Return presses the dialog's default button, if it has
// one. Every field and button is bound to the store; the view keeps no state of its
// own beyond which dialog's controls it has currently built.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "Sheet.h"

class LifeStore;
class TourAnchors;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

class PopupView : public QWidget {
public:
    static constexpr int panelWidth = 540;

    // Covers `parent` entirely; `store`, `anchors` and `board` must outlive the view.
    // The board gets the keys back whenever the dialog closes.
    PopupView(LifeStore& store, const TourAnchors& anchors, QWidget& board, QWidget* parent);

    // Shows, switches or hides the dialog to match the store.
    void refresh();

    // The dialog panel, for placing and for tests.
    QFrame* panel() const { return panel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build(std::optional<Sheet> sheet);
    void buildTour();
    void buildSave(bool pattern);
    void buildOverwrite();
    void buildLoad();
    void buildUnsavedChanges();
    void buildRules();
    void buildBorders();
    void buildExport();
    void buildError();

    // A labelled number field row bound to one of the store's dialog fields.
    struct NumberField {
        const char* label;
        QString LifeStore::*field;
        void (LifeStore::*setter)(const QString&);
    };
    // Adds the rows, and makes update_ re-read their fields from the store.
    void addNumberFields(std::initializer_list<NumberField> rows);

    QLabel* addTitle(const QString& text);
    QLabel* addText(const QString& text, bool secondary = false);
    // A button row: the buttons in order, right-aligned unless `leading` is given.
    void addButtons(std::initializer_list<QPushButton*> buttons, QPushButton* leading = nullptr);
    QPushButton* button(const QString& text, std::function<void()> action);
    void placePanel();
    void applyTheme();

    LifeStore& store_;
    const TourAnchors& anchors_;
    QFrame* panel_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QLabel* errorLine_ = nullptr;
    std::optional<Sheet> built_;       // the dialog whose controls are built
    QStringList builtFiles_;           // the load dialog's list as built
    QWidget& board_;
    QPointer<QPushButton> default_;    // the button Return presses
    std::function<void()> update_;     // re-reads the store into the built controls
};
