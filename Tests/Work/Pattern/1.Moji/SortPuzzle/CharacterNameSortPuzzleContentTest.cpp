// The shipped rows of the name sort puzzle: every task has pictures to sort within the card row, the
// work has ten missions of five tasks, and a row out of the limits is refused at load naming its task.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzle1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzleRules.h"

namespace MyProject {
namespace {

using Controller = CharacterNameSortPuzzle1Controller;

class CharacterNameSortPuzzleContent : public ::testing::Test {
protected:
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    std::string path = TestSupport::ShippedWorkRow("character_name_sort_puzzle_1_1").Row().TablePath("tasks");
    std::shared_ptr<Controller::Table> rows = WorkCharacterNameSortPuzzle1Master::LoadTableObject(path);
};

TEST_F(CharacterNameSortPuzzleContent, EveryShippedTaskHasPicturesToSortAndTenMissionsOfFive) {
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*rows, path));
    for (const WorkCharacterNameSortPuzzle1Master& row : *rows) {
        // The run-wide picker hands out each picture once before it repeats.
        EXPECT_GE(CharacterNameSortPuzzleRules::Candidates(row.MojiType() == CharacterNameSortPuzzleRules::kKatakana, row.NameLength()).size(), 5u)
            << "task " << row.TaskId();
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_name_sort_puzzle_1", rows->All());
}

TEST_F(CharacterNameSortPuzzleContent, ARowOutOfTheCardRowIsRefusedNamingItsTask) {
    struct Case { WorkCharacterNameSortPuzzle1Master bad; const char* message; };
    for (const Case& c : {Case{WorkCharacterNameSortPuzzle1Master(7, 1, 7, false), "the given task table task 7: a name of 7 kana does not fit the card row"},
                          Case{WorkCharacterNameSortPuzzle1Master(8, 0, 3, false), "the given task table task 8: script 0 is neither hiragana nor katakana"}}) {
        auto table = std::make_shared<const Controller::Table>(std::vector<WorkCharacterNameSortPuzzle1Master>{WorkCharacterNameSortPuzzle1Master(1, 1, 3, true), c.bad});
        Controller* controller = Platform::Node::Create("Sort")->AddComponent<Controller>();
        try {
            controller->SetMasterTable(table);
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace MyProject
