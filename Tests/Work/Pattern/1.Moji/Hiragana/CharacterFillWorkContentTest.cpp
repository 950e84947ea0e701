// The shipped rows of the fill-the-name work: every task can draw a picture whose name can be
// scrambled and fits the screen, and rows that could not are refused at load with their task named.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillHiragana2/CharacterFillHiragana2Controller.h"

namespace MyProject {
namespace {

using Controller = CharacterFillHiragana2Controller;

// Members are built from top to bottom, and gtest makes a new fixture for each test. The order is
// part of the setup: the resources come first, and rows is loaded from path, so path must stay
// above it.
class CharacterFillWorkContent : public ::testing::Test {
protected:
    // The mission table is read once per process: the same contents as every work test.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    std::string path = TestSupport::ShippedWorkRow("character_fill_hiragana_2_1").Row().TablePath("tasks");
    std::shared_ptr<Controller::Table> rows = WorkWisdomFillHiragana1Master::LoadTableObject(path);
};

TEST_F(CharacterFillWorkContent, EveryShippedTaskDrawsFromPicturesWhoseNamesCanBeScrambled) {
    // An empty table would pass the loops below without checking a single row.
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*rows, path));
    for (const WorkWisdomFillHiragana1Master& row : *rows) {
        // A task may allow several name lengths, and each has to offer enough pictures by itself:
        // a rich choice for 3 kana does not make up for a poor one for 5.
        for (int length : row.Lengths()) {
            const auto pictures = Controller::Candidates(row, length);
            // The run-wide picker hands out each picture once before it repeats.
            EXPECT_GE(pictures.size(), 5u) << "task " << row.TaskId() << ", " << length << " kana";
            for (const CommonSpriteMaster* picture : pictures) {
                EXPECT_NE(picture->CommonSpriteId(), "102");
                EXPECT_NE(picture->CommonSpriteId(), "5");
                EXPECT_NE(picture->Name(), "もも") << "one kana repeated has no scrambled order";
                // Counts kana, not bytes: もも is 2 here, though it takes 6 bytes in UTF-8. The
                // row's script is passed because the name is split as the task would show it.
                EXPECT_EQ(static_cast<int>(picture->GetNameCharacters(row.IsKatakana()).size()), length);
            }
        }
    }
}

TEST_F(CharacterFillWorkContent, TheWorkHasTenMissionsOfFiveTasksAndOnlyItsFirstTaskShowsTheHint) {
    std::map<int, int> tasksPerMission;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        if (row.WorkId() != "character_fill_hiragana_1") continue;
        // A mission seen for the first time starts at 0, so the map ends with one entry per
        // mission and its number of rows. Ten entries of 5 make 50 rows in all.
        ++tasksPerMission[row.MissionNumber()];
        ASSERT_TRUE(WorkPatternTemplate::Find(row.PatternId())) << row.PatternId();
        // Ties the two tables together: a mission row whose task id has no row in the fill table
        // fails here.
        EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), row.TaskId()), nullptr) << "task id " << row.TaskId();
        // The hint runs on task id 1.
        EXPECT_EQ(row.TaskId() == 1, row.MissionNumber() == 1 && row.TaskNumber() == 1) << row.MissionNumber() << "-" << row.TaskNumber();
    }
    ASSERT_EQ(tasksPerMission.size(), 10u);
    for (const auto& [mission, count] : tasksPerMission) EXPECT_EQ(count, 5) << "mission " << mission;
}

TEST_F(CharacterFillWorkContent, ARowThatLeavesATaskWithoutAPictureOrOffTheScreenIsRefusedByTask) {
    struct Case { WorkWisdomFillHiragana1Master bad; const char* why; };
    // Naming all nine categories keeps the choice of pictures wide, so a row that uses this list
    // is refused for its length and not for lack of pictures.
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each row breaks one thing: 7 kana is too long and 1 too short, which share a message, 999 is
    // a category without pictures, and the last two leave one list empty.
    for (const Case& c : {Case{WorkWisdomFillHiragana1Master(7, all, {7}, false), "does not fit the screen"},
                          Case{WorkWisdomFillHiragana1Master(7, all, {1}, false), "does not fit the screen"},
                          Case{WorkWisdomFillHiragana1Master(7, {999}, {3}, false), "no picture"},
                          Case{WorkWisdomFillHiragana1Master(7, all, {}, false), "no name length"},
                          Case{WorkWisdomFillHiragana1Master(7, {}, {3}, false), "no picture category"}}) {
        // A good row for task 1 stands in front, so the check has to go past it, and the message
        // must name task 7 and not just the table or its first row.
        const Controller::Table table({WorkWisdomFillHiragana1Master(1, all, {3}, false), c.bad});
        try {
            Controller::Validate(table, "fill rows");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below, and gtest reports it as a failure.
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The label handed to Validate comes back in front of the task number, which is how a
            // message leads to the table and row at fault.
            EXPECT_NE(message.find("fill rows task 7"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace MyProject
