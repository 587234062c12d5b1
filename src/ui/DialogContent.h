// SPDX-License-Identifier: GPL-3.0-or-later
// The content of one dialog: its controls, stacked top to bottom, and its button row.
// `PopupView` places it in the dialog's frame and deletes it when the store's sheet
// changes; each dialog is a small subclass that builds its controls in its constructor
// and re-reads the store in `readStore`. The store must outlive it.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/DialogButton.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace diveved::app {
class LifeStore;
}

namespace diveved::ui {

class DialogContent : public QWidget {
public:
    static constexpr int spacing = 18;  // between the stacked controls

    explicit DialogContent(app::LifeStore& store);

    // Re-reads the store into the controls: the bound fields, then the dialog's own.
    void refresh();

    // Whether the controls as built still fit the store; when not, the frame builds
    // the dialog anew.
    virtual bool isCurrent() const { return true; }

    // The button Return presses, if any.
    QPushButton* markedButton() const;

protected:
    // Re-reads what the dialog shows beyond its bound fields.
    virtual void readStore() {}

    QLabel* addTitle(const QString& text = {});
    QLabel* addText(const QString& text = {}, bool secondary = false);
    // A single-line field, the full width, bound to one of the store's text fields.
    QLineEdit* addField(QString app::LifeStore::*field,
                        void (app::LifeStore::*setter)(const QString&));
    // A labelled number field row bound to one of the store's text fields.
    void addNumberRow(const QString& label, QString app::LifeStore::*field,
                      void (app::LifeStore::*setter)(const QString&));
    // The button row; returns its buttons in the order given.
    QList<QPushButton*> addButtons(std::initializer_list<DialogButton> buttons);
    QPushButton* makeButton(const DialogButton& button);

    QVBoxLayout* stack() const { return stack_; }

    app::LifeStore& store_;

private:
    QLineEdit* boundField(QString app::LifeStore::*field,
                          void (app::LifeStore::*setter)(const QString&));

    QVBoxLayout* stack_;
    std::vector<std::pair<QLineEdit*, QString app::LifeStore::*>> fields_;  // re-read on refresh
    QPointer<QPushButton> marked_;
};

}  // namespace diveved::ui
