// The shape study work that shows a picture of each shape: the load check of its task rows, the shipped
// tasks, and the screen played on its template and row: every tap speaks the shape and shows its name,
// a picture touched again does not end the task, and the tap on the last untouched picture answers once.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointScreenBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Master/Generated/Scripts/Runtime/WorkBasicStudyShape2Master.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Scripts/BasicStudyShape2/BasicStudyShape2Controller.h"

namespace MyProject::BasicStudyShape2 {
namespace {

using Row = WorkBasicStudyShape2Master;
TEST(BasicStudyShape2Rows, ATaskShowsItsPicturesInShapeOrderAndIsRefusedNamingItWhenItCannot) {
    AdditionCoreTest::Board b;
    // Shipped picture ids: 1 a red circle, 5 a red triangle, 101 a named triangle, 13 a red star.
    struct Case {
        const char* what;
        Row row;
        std::vector<int> shown;
        const char* refusal;
    } cases[] = {
        {"three shapes, ids 0 left out", Row(1, 1, 5, 0, 13, 0), {1, 5, 13}, ""},
        {"a named thing for its shape", Row(2, 0, 101, 0, 0, 17), {101, 17}, ""},
        {"an id without a row is left out", Row(3, 1, 999, 0, 0, 0), {1}, ""},
        {"no picture at all", Row(4, 0, 0, 0, 0, 0), {}, "task 4: no shape picture"},
        {"a star in the circle's column", Row(5, 13, 5, 0, 0, 0), {13, 5}, "task 5: picture 13 is not a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> shown;
        for (const ShapeSpriteMaster* picture : BasicStudyShape2Controller::Pictures(c.row)) shown.push_back(picture->ShapeSpriteId());
        EXPECT_EQ(shown, c.shown);
        std::string refusal;
        try {
            BasicStudyShape2Controller::Validate(BasicStudyShape2Controller::TaskTable(std::vector<Row>{c.row}), "Master/t");
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal.find(std::string("Master/t ") + c.refusal), std::string::npos) << refusal;
        }
    }
}

TEST(BasicStudyShape2Rows, TheShippedTasksPassTheirCheckInTenMissionsOfFive) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped("basic_study_shape_2");
    const std::string path = shipped.Row().TablePath("tasks");
    const auto tasks = Row::LoadTableObject(path);
    EXPECT_NO_THROW(BasicStudyShape2Controller::Validate(*tasks, path));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("basic_study_shape_2", tasks->All());
    for (const Row& row : *tasks) EXPECT_GE(BasicStudyShape2Controller::Pictures(row).size(), 3u) << "task " << row.TaskId();
}

TEST(BasicStudyShape2Screen, EveryPictureIsTouchedOnceBeforeTheTaskEnds) {
    // Task 1 shows three shapes, task 46 all five.
    for (const int taskId : {1, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        const TestSupport::ShippedWorkRow shipped("basic_study_shape_2");
        AdditionCoreTest::Board b;
        ASSERT_NE(DrawPoint::ScreenBoard::SetUpTask<BasicStudyShape2Controller>(b, shipped, shipped.Row().Id(), taskId), nullptr);
        EXPECT_EQ(b.host.title.text, shipped.Row().Title().text);
        const std::vector<SpriteButtonWithCheckmark*> buttons = b.root->GetComponentsInChildren<SpriteButtonWithCheckmark>();
        ASSERT_EQ(buttons.size(), taskId == 1 ? 3u : 5u);
        // Each picture is named by its shape, shapes in their order.
        std::vector<std::string> labels, order;
        for (SpriteButtonWithCheckmark* button : buttons) labels.push_back(WorkPlayerSupport::ShownText(button->GetNode()->Find("Label")->GetComponent<Platform::TextBase>()->text()));
        for (const ChieShapeMaster& shape : ChieShapeMasterTable::All())
            if (std::find(labels.begin(), labels.end(), shape.Name()) != labels.end()) order.push_back(shape.Name());
        EXPECT_EQ(labels, order) << "one name a shape, circle first, heart last";
        // The first picture twice: the task stays open.
        b.Tap(buttons.front()->GetNode());
        b.Tap(buttons.front()->GetNode());
        b.Seconds(2.0f);
        EXPECT_TRUE(b.host.answers.empty());
        for (size_t i = 1; i < buttons.size(); ++i) {
            b.Tap(buttons[i]->GetNode());
            if (i + 1 < buttons.size()) {
                b.Seconds(2.0f);
                EXPECT_TRUE(b.host.answers.empty()) << "answered before the last picture, at " << i;
            }
        }
        b.Seconds(3.0f);
        EXPECT_EQ(b.host.answers, std::vector<bool>{true});
        b.Tap(buttons.front()->GetNode());
        b.Seconds(3.0f);
        EXPECT_EQ(b.host.answers.size(), 1u) << "answered once";
    }
}

}  // namespace
}  // namespace MyProject::BasicStudyShape2
