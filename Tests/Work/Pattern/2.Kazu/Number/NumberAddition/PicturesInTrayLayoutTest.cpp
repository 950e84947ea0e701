// The addition screens that lay a group's pictures on a tray, at 1280 x 720, over every mission (the
// larger amounts come late): each shown picture lies inside a tray (past two rows the pictures fell
// off the tray's bottom). MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
namespace {

// One work a tray layout: two trays, a tray beside number buttons drawn as pictures, a tray of the total.
const char* const kTrayWorks[] = {"number_addition_up_to_twenty_1", "number_addition_lack_3", "number_addition_up_to_twenty_10", "number_addition_carry_up_10"};

class PicturesInTray : public ::testing::TestWithParam<const char*> {};

std::vector<TestSupport::ScreenBox> Trays(Platform::Node* node) {
    std::vector<TestSupport::ScreenBox> trays;
    const std::string name = node->Name();
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, "Tray") == 0) trays.push_back(TestSupport::VisibleBoxOf(node));
    for (int k = 0; k < node->ChildCount(); ++k)
        for (const TestSupport::ScreenBox& box : Trays(node->GetChild(k))) trays.push_back(box);
    return trays;
}

TEST_P(PicturesInTray, EveryShownPictureLiesOnATray) {
    const char* workId = GetParam();
    for (int mission = 1; mission <= 10; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        WorkLayoutTest::WorkInWindow work({1280, 720});
        ASSERT_TRUE(work.Player().Open(WorkId(workId), MissionNumber(mission))) << work.Player().Failure();
        work.Player().Step(60);
        Platform::Node* task = work.Player().TaskRoot();
        ASSERT_NE(task, nullptr);
        const std::vector<TestSupport::ScreenBox> trays = Trays(task);
        ASSERT_FALSE(trays.empty()) << "no tray";
        int shown = 0;
        for (SpriteButtonWithNumberSimple* picture : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) {
            Platform::Node* sprite = picture->SpriteRenderer()->GetNode();
            if (!sprite->ActiveInHierarchy() || !picture->SpriteRenderer()->Enabled()) continue;
            if (picture->GetNode()->GetComponentInParent<NumberSpriteButton>()) continue;  // drawn on its button, not a tray
            const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(sprite);
            if (box.IsEmpty()) continue;  // hidden until the right answer
            ++shown;
            bool held = false;
            for (const TestSupport::ScreenBox& tray : trays) held = held || tray.Holds(box);
            EXPECT_TRUE(held) << "picture " << shown << " " << box << " off every tray";
        }
        work.Shot(std::string(workId) + "_mission_" + std::to_string(mission));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Works, PicturesInTray, ::testing::ValuesIn(kTrayWorks));

}  // namespace
}  // namespace MyProject
