// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TourDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LifeStore.h"
#include "ui/PanelStyle.h"

namespace diveved::ui {

namespace {
// QT_TRANSLATE_NOOP only marks the text for extraction; readStore translates it each time and
// fills in the step number and the count.
constexpr auto caption = QT_TRANSLATE_NOOP("TourDialog", "GUIDED TOUR · %1 / %2");
// The command key's name in tour texts.
constexpr auto commandKeyPlaceholder = "{MOD}";
// The key name is marked for translation so that locales can give it their own name.
constexpr auto commandKeyName = QT_TRANSLATE_NOOP("TourDialog", "Ctrl");
}  // namespace

TourDialog::TourDialog(app::LifeStore& store) : DialogContent(store) {
    // The caption, title and body start empty; readStore fills them for the current step.
    caption_ = addText({}, true);
    title_ = addTitle();
    body_ = panelLabel({}, panelFont(13));
    body_->setWordWrap(true);
    body_->setTextFormat(Qt::RichText);
    stack()->addWidget(body_);
    // The constructor later takes the Back and Next buttons from positions 1 and 2 of this list,
    // so reordering the list also means changing those indexes.
    const QList<QPushButton*> buttons = addButtons({
        {QCoreApplication::translate("TourDialog", "Skip"), [this] { store_.finishTour(); },
         DialogButton::Role::aside},
        {QCoreApplication::translate("TourDialog", "Back"), [this] { store_.previousTourStep(); }},
        {QString(),
         [this] {
             // On the last step this button ends the tour instead of stepping past the end;
             // readStore labels it Finish there.
             if (store_.tourIndex + 1 >= static_cast<int64_t>(store_.tour.size()))
                 store_.finishTour();
             else
                 store_.nextTourStep();
         },
         DialogButton::Role::marked},
    });
    back_ = buttons[1];
    next_ = buttons[2];
}

void TourDialog::readStore() {
    const auto count = static_cast<int64_t>(store_.tour.size());
    // Keeps the index inside [0, count − 1]. For an empty tour, max(−1, 0) gives 0: the caption is
    // still set, and the method returns before indexing the tour.
    const int64_t index = std::clamp<int64_t>(store_.tourIndex, 0, std::max<int64_t>(count - 1, 0));
    caption_->setText(QCoreApplication::translate("TourDialog", caption).arg(index + 1).arg(count));
    if (count == 0) return;
    const app::TourStep& step = store_.tour[static_cast<size_t>(index)];
    // The tour's texts are data; their translations are collected from resources/tour.json
    // under the context "Tour".
    title_->setText(QCoreApplication::translate("Tour", step.title.toUtf8().constData()));
    // {MOD} is replaced after translation, so translators keep the placeholder as it is written.
    QString text = QCoreApplication::translate("Tour", step.text.toUtf8().constData());
    text.replace(QLatin1String(commandKeyPlaceholder),
                 QCoreApplication::translate("TourDialog", commandKeyName));
    // Five points between lines, as the tour texts are written to be read slowly.
    body_->setText(
        QStringLiteral("<p style=\"-qt-line-height-type: line-distance; line-height: 5px;\">%1</p>")
            .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    // Back is off on the first step. With 5 steps at index 4, index + 1 reaches the count and Next
    // reads Finish.
    back_->setEnabled(index > 0);
    next_->setText(index + 1 >= count ? QCoreApplication::translate("TourDialog", "Finish")
                                      : QCoreApplication::translate("TourDialog", "Next"));
}

}  // namespace diveved::ui
