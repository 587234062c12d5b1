// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "QtPrinters.h"
#include "app/TourStep.h"

using namespace diveved::app;

// The second step lists its keys in another order, and the first carries an unknown key "extra".
// Neither changes the result, and {MOD} is kept in the text as written.
TEST(TourStepTest, ReadsStepsInOrderIgnoringOtherKeys) {
    const QByteArray json = R"([{"title":"A","area":"Start","text":"Press {MOD}-Z","extra":1},
                                {"text":"t","area":"Canvas","title":"B"}])";
    const std::vector<TourStep> expected{{"A", TourArea::start, "Press {MOD}-Z"},
                                         {"B", TourArea::canvas, "t"}};
    EXPECT_EQ(parseTour(json), expected);
}

// Names are matched exactly; a step under any other name still belongs to the tour.
TEST(TourStepTest, AreasTheWindowDoesNotMarkHighlightNothing) {
    // "start" in lower case does not match Start, so both steps become unmarked and still stay in
    // the tour, in their places.
    const QByteArray json = R"([{"title":"A","area":"Nowhere","text":"t"},
                                {"title":"B","area":"start","text":"t"}])";
    const std::vector<TourStep> expected{{"A", TourArea::unmarked, "t"},
                                         {"B", TourArea::unmarked, "t"}};
    EXPECT_EQ(parseTour(json), expected);
}

TEST(TourStepTest, AnyFaultEmptiesTheWholeTour) {
    // The cases are an empty input, text that is not JSON, an object instead of an array, a step
    // missing "text", a number as text, a null title, a non-object element, trailing text after
    // the array, and a title byte that is not valid UTF-8.
    const char* cases[] = {
        "",
        "not json",
        R"({"title":"A","area":"Start","text":"t"})",
        R"([{"title":"A","area":"Start","text":"t"},{"title":"B","area":"Start"}])",
        R"([{"title":"A","area":"Start","text":7}])",
        R"([{"title":null,"area":"Start","text":"t"}])",
        R"([{"title":"A","area":"Start","text":"t"}, "step"])",
        R"([{"title":"A","area":"Start","text":"t"}] trailing)",
        "[{\"title\":\"\xff\",\"area\":\"Start\",\"text\":\"t\"}]",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        // Any one of these faults must yield no steps at all, never the steps read before the
        // fault.
        EXPECT_TRUE(parseTour(QByteArray(json)).empty());
    }
}

// The bundled tour must name each of these 16 areas exactly once, and nothing else.
TEST(TourStepTest, BundledTourVisitsEveryAreaOnce) {
    const std::vector<TourStep> steps = parseTour(bundledTour());
    const std::set<QString> areas{"Start",
                                  "Generate",
                                  "Tools",
                                  "Unselect",
                                  "Fit",
                                  "Undo",
                                  "Edit Rules",
                                  "Specify Chart Size",
                                  "Theme",
                                  "Help",
                                  "Pattern Library",
                                  "Save to Pattern Library",
                                  "Save Canvas",
                                  "Export",
                                  "Population Graph",
                                  "Canvas"};
    // A multiset counts repeats, so an area visited twice, a missing area, or an unmarked step's
    // name each makes the final comparison fail.
    std::multiset<QString> visited;
    for (const TourStep& step : steps) {
        visited.insert(tourAreaName(step.area));
        EXPECT_FALSE(step.title.isEmpty());
        EXPECT_FALSE(step.text.contains("Cmd")) << "the command key is written {MOD}";
        // Many window managers take Alt-drag to move windows: the middle button pans.
        if (step.area == TourArea::tools) {
            EXPECT_TRUE(step.text.contains("middle button")) << step.text.toStdString();
        }
    }
    EXPECT_EQ(visited, std::multiset<QString>(areas.begin(), areas.end()));
}
