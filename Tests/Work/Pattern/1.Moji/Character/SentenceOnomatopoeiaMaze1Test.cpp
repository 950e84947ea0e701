// The manner-word maze: the checks of its rows before the first task, the override scale, the shipped
// rows, and tasks on screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/Character/WordMazeBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceOnomatopoeiaMaze/SentenceOnomatopoeiaMaze1/SentenceOnomatopoeiaMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SentenceOnomatopoeiaMaze1Controller;
using Task = WorkTaskMazeMaster;
using Pattern = WorkSentenceOnomatopoeiaMaze1PatternMaster;

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<WorkGridMaze1PatternMaster> rows) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

TEST(SentenceOnomatopoeiaMaze1, OnlyThreeByTwoTakesTheOverrideScale) {
    const Controller controller;
    struct Case { int column, row; std::optional<float> scale; };
    for (const Case& c : {Case{3, 2, 1.25f}, Case{3, 3, std::nullopt}, Case{4, 3, std::nullopt}, Case{2, 3, std::nullopt}})
        EXPECT_EQ(controller.ScaleFor(Task(1, c.column, c.row, {1})), c.scale) << c.column << " by " << c.row;
}

TEST(SentenceOnomatopoeiaMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto sounds = WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    const auto grids = Grids({Bend()});
    // Patterns 1 to 9 show sound words 1 to 9, each with a word no row has; 10 to 12 are each broken once.
    std::vector<Pattern> rows;
    for (int id = 1; id <= 9; ++id) rows.emplace_back(id, id, std::vector<std::string>{"ぽんぽん"});
    rows.emplace_back(10, 999, std::vector<std::string>{"ぽんぽん"});
    rows.emplace_back(11, 1, std::vector<std::string>{});
    rows.emplace_back(12, 1, std::vector<std::string>{"ぽんぽん", "わんわん"});
    const Controller::PatternTable patterns(rows);
    const std::vector<int> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto with = [&](int extra) { std::vector<int> ids(nine.begin(), nine.end() - 1); ids.push_back(extra); return ids; };
    struct Case { Task bad; const char* why; };
    for (const Case& c : {Case{Task(9, 4, 3, nine), "no stored grid of 4 by 3"}, Case{Task(9, 3, 3, {}), "no pattern id"},
                          Case{Task(9, 3, 3, with(77)), "no pattern row for id 77"},
                          Case{Task(9, 3, 3, with(1)), "8 different pattern ids, 9 needed"},
                          Case{Task(9, 3, 3, with(10)), "pattern 10 has no sound word 999"},
                          Case{Task(9, 3, 3, with(11)), "pattern 11 has no word that does not fit"},
                          Case{Task(9, 3, 3, with(12)), "pattern 12 lists its fitting word わんわん as not fitting"}}) {
        try {
            Controller::Validate(Controller::Table({c.bad}), "manner rows", patterns, *sounds, *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("manner rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, nine)}), "manner rows", patterns, *sounds, *grids));
}

TEST(SentenceOnomatopoeiaMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_sentence_onomatopoeia_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_sentence_onomatopoeia_maze_1_pattern");
    const auto sounds = WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_sentence_onomatopoeia_maze_1", *patterns, *sounds, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sentence_onomatopoeia_maze_1", rows->All());
}

class SentenceOnomatopoeiaMaze1Board : public WordMazeTest::Board<Controller> {
protected:
    SentenceOnomatopoeiaMaze1Board() : Board("sentence_onomatopoeia_maze_1_1", "sentence_onomatopoeia_maze_1") {}
};

TEST_F(SentenceOnomatopoeiaMaze1Board, TwoRowsTakeTheOverrideAndARoadCellsWordTurnsRedOnEntry) {
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(b.host.title.text, row.Title({}).text);
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale) << "mission 1 is 3 x 2";
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    const auto cells = AdditionCoreTest::Shown<SentenceOnomatopoeiaMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 6u);
    WordMazeTest::ExpectEntryTurnsWordRed(*cells.front());
}

TEST(SentenceOnomatopoeiaMaze1Screen, OnlyTheRoadsWordsFitTheirPicturesAndNoPictureRepeats) {
    FrameTestRows::FrameTaskShot shots;
    // The first mission has the smallest grids, the last the largest (every picture on the board).
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        Platform::Node* task = shots.Open("sentence_onomatopoeia_maze_1", mission, "sentence_onomatopoeia_maze_mission_" + std::to_string(mission) + ".png");
        ASSERT_NE(task, nullptr);
        const auto patterns = Pattern::LoadTableObject("Master/work_sentence_onomatopoeia_maze_1_pattern");
        const auto cells = task->GetComponentsInChildren<SentenceOnomatopoeiaMaze1::MazeCell>();
        const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        ASSERT_EQ(cells.size(), core->CellNodes().size());
        std::set<const WorkOnomatopoeia1PatternMaster*> pictures;
        int road = 0, off = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const WorkOnomatopoeia1PatternMaster* sound = cells[i]->Onomatopoeia();
            ASSERT_NE(sound, nullptr) << "cell " << i;
            EXPECT_TRUE(pictures.insert(sound).second) << "a picture shown twice: " << sound->Onomatopoeia();
            EXPECT_NE(cells[i]->m_spriteRenderer->sprite(), nullptr) << "cell " << i;
            const std::string& word = cells[i]->m_nameText->text();
            if (!core->CellNodes()[i]->Nexts().empty()) {
                ++road;
                EXPECT_EQ(word, sound->Onomatopoeia()) << "cell " << i;
                continue;
            }
            ++off;
            EXPECT_NE(word, sound->Onomatopoeia()) << "cell " << i;
            const auto own = std::find_if(patterns->begin(), patterns->end(), [&](const Pattern& p) { return p.OnomatopoeiaPatternId() == sound->PatternId(); });
            ASSERT_NE(own, patterns->end());
            const auto& wrong = own->IncorrectOnomatopoeias();
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), word), wrong.end()) << "cell " << i << " shows " << word;
        }
        EXPECT_GT(road, 0);
        EXPECT_GT(off, 0);
    }
}

}  // namespace
}  // namespace MyProject
