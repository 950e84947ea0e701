// The choice works as rows: each shipped row of the six choice cores sets up tasks of its own times
// (hours or minutes, whole or half as its task row says) and shows its title for that case.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Sets up twelve shipped rows, for three task ids each, on a fresh board and compares what the
// screen shows with the row. ShownOn gathers the clock labels and the clickable texts from the
// placed task; the test then checks their number, whether the labels tell minutes, whole hours or
// half hours, and the title the host received. Whether an hour task is a half hour is read from
// the hour table, so the labels are checked against the data and not against each other.
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

struct Shown {
    std::vector<std::string> clocks;  // the label of every clock, analog then digital
    std::vector<ClickableCharacterText*> texts;
};

// Gathers analog clocks before digital ones. Every clock needs a child called Name that carries a
// TextMesh, since the label is read from it without a check.
Shown ShownOn(Platform::Node* task) {
    Shown shown;
    auto label = [](const Platform::Component* c) { return c->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>()->text(); };
    for (auto* clock : task->GetComponentsInChildren<ClockWithNumberButton>()) shown.clocks.push_back(label(clock));
    for (auto* clock : task->GetComponentsInChildren<DigitalClockButton>()) shown.clocks.push_back(label(clock));
    shown.texts = task->GetComponentsInChildren<ClickableCharacterText>();
    return shown;
}

TEST(ClockChoiceRows, EachRowSetsUpItsTasksTimesAndTitle) {
    struct Case {
        const char* id;
        size_t clocks;  // for an hour task; a minute task of tap to check shows two
        size_t texts;
        bool namesTheTime;  // find the clock: the title names the right clock's time
    };
    const std::vector<Case> cases = {
        {"clock_analog_1_1", 3, 0, false},       {"clock_minute_analog_1_1", 2, 0, false},  {"clock_digital_1_1", 3, 0, false},
        {"clock_minute_digital_1_1", 2, 0, false}, {"clock_analog_2_1", 3, 0, true},       {"clock_minute_analog_2_1", 3, 0, true},
        {"clock_digital_2_1", 3, 0, true},       {"clock_minute_digital_2_1", 3, 0, true},  {"clock_analog_3_1", 1, 3, false},
        {"clock_minute_analog_3_1", 1, 3, false}, {"clock_digital_3_1", 4, 0, false},      {"clock_minute_digital_3_1", 4, 0, false},
    };
    const auto hours = WorkClockHour1Master::LoadTableObject("Master/work_clock_hour_1");
    for (const Case& c : cases) {
        const TestSupport::ShippedWorkRow work(c.id);
        const bool minutes = work.Row().Is("times", "minute");
        // The first task, the first of mission 6 and the last of mission 10: 26 gives mission (26
        // - 1) / 5 + 1 = 6 and task number 25 % 5 + 1 = 1.
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(std::string(c.id) + " task " + std::to_string(taskId));
            KanaCoreBoard board;
            // The template path comes from the row, so one loop can drive all the different works
            // through their common base.
            auto* core = board.Place<IWorkMixPatternBase>(MyProject::WorkPatternTemplate::PathOf(work.Row()));
            ASSERT_NE(core, nullptr);
            const int mission = (taskId - 1) / 5 + 1;
            board.Await(core->SetupAsync(work.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("w"), MissionNumber(mission), taskId,
                                                                             (taskId - 1) % 5 + 1, false, false))));
            // Looked up in the hour table for minute rows too, where the value goes unused because
            // minutes is asked first below.
            bool half = false;
            for (const WorkClockHour1Master& row : hours->All())
                if (row.TaskId() == taskId) half = row.IsHalfHour();

            const Shown shown = ShownOn(board.task);
            const bool tapToCheck = c.clocks == 3 && !c.namesTheTime && c.texts == 0;
            EXPECT_EQ(shown.clocks.size(), tapToCheck && minutes ? 2u : c.clocks);
            EXPECT_EQ(shown.texts.size(), c.texts);
            for (const std::string& clock : shown.clocks) {
                if (minutes) {
                    // The word for minutes is read ふん or ぷん depending on the number before it, as
                    // in 5ふん and 10ぷん, so either will do.
                    EXPECT_TRUE(Has(clock, "ふん") || Has(clock, "ぷん")) << clock;
                } else {
                    // Holds in both directions and for every clock: in a half-hour task the wrong
                    // choices say はん too, and in a whole-hour task none does.
                    EXPECT_EQ(Has(clock, "はん"), half) << clock;
                }
            }
            // The size limit is an optional parameter of the row's kind, and it is read only where
            // the kind has it; 0 stands for no limit and skips the check.
            const float sizeMax = work.Row().Kind().FindParam("text_font_size_max") ? work.Row().Float("text_font_size_max") : 0.0f;
            for (ClickableCharacterText* text : shown.texts)
                if (sizeMax > 0.0f) {
                    EXPECT_EQ(text->Text()->fontSizeMax(), sizeMax);
                }

            const std::string& title = board.host->title.text;
            if (c.namesTheTime) {
                bool named = false;
                // The label is searched together with its style tags, so it has to match the whole
                // emphasised time: 1じ is not found inside 11じ or 1じはん.
                for (const std::string& clock : shown.clocks) named = named || Has(title, ("<style=em>" + clock + "</style>").c_str());
                EXPECT_TRUE(named) << title;
            } else {
                // Minute rows have one title for all tasks; hour rows choose between half and
                // whole by the task's own time.
                const WorkTitle expected = work.Title({}, minutes ? "minute" : half ? "half" : "whole");
                EXPECT_EQ(title, expected.text);
                EXPECT_EQ(board.host->title.voiceFileNames, expected.voices);
            }
        }
    }
}

}  // namespace
}  // namespace MyProject
