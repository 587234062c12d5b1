// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/LifeStore.h"
#include "ui/PanelStyle.h"

namespace diveved::ui {

namespace {
constexpr int fieldWidth = 90;
}  // namespace

// `stack_` becomes this widget's layout. Zero margins leave the space around the content to the
// dialog's frame.
DialogContent::DialogContent(app::LifeStore& store) : store_(store), stack_(new QVBoxLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(spacing);
}

// Only a field whose text differs is rewritten, so a field that already matches the store keeps
// its cursor and selection. The dialog's own `readStore` runs after the bound fields.
void DialogContent::refresh() {
    for (const auto& [edit, field] : fields_) {
        if (edit->text() != store_.*field) edit->setText(store_.*field);
    }
    readStore();
}

QPushButton* DialogContent::markedButton() const {
    return marked_;
}

QLabel* DialogContent::addTitle(const QString& text) {
    auto* title = panelLabel(text, panelFont(17, QFont::Bold));
    title->setWordWrap(true);
    stack_->addWidget(title);
    return title;
}

QLabel* DialogContent::addText(const QString& text, bool secondary) {
    auto* label = panelLabel(text, panelFont(secondary ? 10 : 13), secondary);
    label->setWordWrap(true);
    stack_->addWidget(label);
    return label;
}

// The binding runs both ways. `textEdited` fires only on user edits, not on `setText`, so the
// store gets each keystroke through the setter. Writing the store back in `refresh` does not loop
// into the setter again.
QLineEdit* DialogContent::boundField(QString app::LifeStore::*field,
                                     void (app::LifeStore::*setter)(const QString&)) {
    auto* edit = new QLineEdit;
    edit->setText(store_.*field);
    connect(edit, &QLineEdit::textEdited, this,
            [store = &store_, setter](const QString& text) { (store->*setter)(text); });
    fields_.emplace_back(edit, field);
    return edit;
}

QLineEdit* DialogContent::addField(QString app::LifeStore::*field,
                                   void (app::LifeStore::*setter)(const QString&)) {
    auto* edit = boundField(field, setter);
    stack_->addWidget(edit);
    return edit;
}

void DialogContent::addNumberRow(const QString& label, QString app::LifeStore::*field,
                                 void (app::LifeStore::*setter)(const QString&)) {
    auto* row = new QHBoxLayout;
    row->addWidget(panelLabel(label, panelFont(13)));
    row->addStretch();
    auto* edit = boundField(field, setter);
    edit->setFixedWidth(fieldWidth);
    edit->setAccessibleName(label);
    row->addWidget(edit);
    stack_->addLayout(row);
}

// With `autoDefault` off, a button does not become the default just by taking the focus. Only a
// marked button is made default; if several are marked, the last one becomes `marked_`.
QPushButton* DialogContent::makeButton(const DialogButton& button) {
    auto* result = new QPushButton(button.text);
    result->setAutoDefault(false);
    connect(result, &QPushButton::clicked, this, button.action);
    if (button.role == DialogButton::Role::marked) {
        result->setDefault(true);
        marked_ = result;
    }
    return result;
}

// The leading stretch pushes the other buttons right, while aside buttons are inserted before it
// in the given order. Example: aside A, plain B, aside C gives A, C, stretch, B.
QList<QPushButton*> DialogContent::addButtons(std::initializer_list<DialogButton> buttons) {
    QList<QPushButton*> made;
    auto* row = new QHBoxLayout;
    row->addStretch();
    int asides = 0;
    for (const DialogButton& button : buttons) {
        QPushButton* widget = makeButton(button);
        if (button.role == DialogButton::Role::aside)
            row->insertWidget(asides++, widget);
        else
            row->addWidget(widget);
        made.append(widget);
    }
    stack_->addLayout(row);
    return made;
}

}  // namespace diveved::ui
