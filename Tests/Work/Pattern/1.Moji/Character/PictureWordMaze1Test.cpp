// The picture-word maze: the checks of its rows before the first task, the override scale, and for its
// work (the verb-for-picture maze) the shipped rows and tasks on screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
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
#include "Work/Scripts/Pattern/1.Moji/Character/PictureWordMaze/PictureWordMaze1/PictureWordMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = PictureWordMaze1Controller;
using Task = WorkGridMazeMaster;
using Pattern = WorkPictureWordMaze1PatternMaster;

// The works of the kind: work id, their pattern id.
struct Work {
    // Doubles as the name of the parameterised test, so it must be unique in the table and hold
    // nothing but letters, digits and underscores, as GoogleTest asks. The screen test also cuts
    // its last two characters to name the shots.
    const char* workId;
    const char* patternId;
};
const Work kWorks[] = {{"sentence_verb_maze_1", "sentence_verb_maze_1_1"}};

std::string WorkName(const ::testing::TestParamInfo<Work>& info) { return info.param.workId; }
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failure would show the raw bytes of the struct, which are just two pointers.
void PrintTo(const Work& w, std::ostream* os) { *os << w.workId; }

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

// Wraps the rows twice, as a generic table inside the grid table object, because Validate takes
// the grids in that form.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<WorkGridMaze1PatternMaster> rows) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// A row that is valid unless the caller spoils it: the default has one wrong word, のる, beside the
// fitting たべる. Passing {} replaces the default with an empty list, which the refusal test relies
// on.
Pattern Verb(int id, std::vector<std::string> wrong = {"のる"}) { return Pattern(id, "ugokino_kotoba", "taberu", "たべる", std::move(wrong), "verb/001_verb.ogg"); }

TEST(PictureWordMaze1, OnlyThreeByTwoTakesTheOverrideScale) {
    const Controller controller;
    struct Case { int column, row; std::optional<float> scale; };
    // 2 by 3 has the same six cells as 3 by 2 and still gets no scale, so the case shows that the
    // choice goes by column and row and not by the number of cells.
    for (const Case& c : {Case{3, 2, 1.25f}, Case{3, 3, std::nullopt}, Case{4, 3, std::nullopt}, Case{2, 3, std::nullopt}})
        EXPECT_EQ(controller.ScaleFor(Task(1, c.column, c.row)), c.scale) << c.column << " by " << c.row;
}

// Each case spoils one thing in a set-up that otherwise passes, then looks in the exception's
// message for both the task and the reason.
TEST(PictureWordMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    // The 3 by 3 bend is the one stored grid, so a task of 4 by 3 finds none.
    const auto grids = Grids({Bend()});
    // Nine patterns are exactly enough for the 3 * 3 = 9 cells of the bend, each cell needing a
    // picture of its own.
    std::vector<Pattern> nine;
    for (int id = 1; id <= 9; ++id) nine.push_back(Verb(id));
    // Swaps the ninth pattern for the given one. The count stays at nine, so a refusal comes from
    // what the row holds and not from too few pictures.
    auto withLast = [&](Pattern last) { std::vector<Pattern> rows(nine.begin(), nine.end() - 1); rows.push_back(std::move(last)); return rows; };
    struct Case { Task task; std::vector<Pattern> patterns; const char* why; };
    // The expected texts carry the numbers of the case: dropping the last of nine patterns gives
    // "8 pictures for 9 cells", and both spoiled rows have id 9, which the message must repeat.
    for (const Case& c : {Case{Task(9, 4, 3), nine, "no stored grid of 4 by 3"},
                          Case{Task(9, 3, 3), std::vector<Pattern>(nine.begin(), nine.end() - 1), "8 pictures for 9 cells"},
                          Case{Task(9, 3, 3), withLast(Verb(9, {})), "pattern 9 has no word that does not fit"},
                          Case{Task(9, 3, 3), withLast(Verb(9, {"のる", "たべる"})), "pattern 9 lists its fitting word たべる as not fitting"}}) {
        try {
            // The second argument is the label that opens the message, so task 9 is reported as
            // "verb rows task 9: " followed by the reason.
            Controller::Validate(Controller::Table({c.task}), "verb rows", Controller::PatternTable(c.patterns), *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("verb rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // The unspoiled nine patterns and the same grid pass, so the refusals above come from the
    // spoiled part alone.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3)}), "verb rows", Controller::PatternTable(nine), *grids));
}

TEST(PictureWordMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    for (const Work& w : kWorks) {
        SCOPED_TRACE(w.workId);
        // The table paths are taken from the shipped row of the pattern and not written here, so
        // the test reads the tables that the row itself points to.
        const TestSupport::ShippedWorkRow row(w.patternId);
        const auto rows = Task::LoadTableObject(row.Row().TablePath("tasks"));
        const auto patterns = Pattern::LoadTableObject(row.Row().TablePath("patterns"));
        EXPECT_NO_THROW(Controller::Validate(*rows, row.Row().TablePath("tasks"), *patterns, *grids));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(w.workId, rows->All());
    }
}

// Runs the shared word-maze board once for each entry of kWorks. The base takes the pattern id
// first and the work id second, the reverse of the order in Work.
class PictureWordMaze1Board : public WordMazeTest::Board<Controller>, public ::testing::WithParamInterface<Work> {
protected:
    PictureWordMaze1Board() : Board(GetParam().patternId, GetParam().workId) {}
};

TEST_P(PictureWordMaze1Board, TwoRowsTakeTheOverrideAndARoadCellsWordTurnsRedOnEntry) {
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(b.host.title.text, row.Title({}).text);
    // The grid of mission 1 is 3 by 2, the one size that ScaleFor answers with a value, so the
    // maze node must carry the override scale and not the one from its template.
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale) << "mission 1 is 3 x 2";
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    const auto cells = AdditionCoreTest::Shown<PictureWordMaze1::MazeCell>(b.root);
    // 3 * 2 = 6 cells. This has to stop the test on failure, since front() below is undefined on
    // an empty vector.
    ASSERT_EQ(cells.size(), 6u);
    WordMazeTest::ExpectEntryTurnsWordRed(*cells.front());
}

INSTANTIATE_TEST_SUITE_P(Works, PictureWordMaze1Board, ::testing::ValuesIn(kWorks), WorkName);

class PictureWordMaze1Screen : public ::testing::TestWithParam<Work> {};

TEST_P(PictureWordMaze1Screen, OnlyTheRoadsWordsFitTheirPicturesAndNoPictureRepeats) {
    const std::string workId = GetParam().workId;
    FrameTestRows::FrameTaskShot shots;
    // The first mission has the smallest grids, the last the largest (every picture on the board).
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        // Cutting two characters drops the "_1" of the id: sentence_verb_maze_1 in mission 10
        // gives sentence_verb_maze_mission_10.png. The mission number keeps the two shots apart.
        Platform::Node* task = shots.Open(workId, mission, workId.substr(0, workId.size() - 2) + "_mission_" + std::to_string(mission) + ".png");
        ASSERT_NE(task, nullptr);
        const auto cells = task->GetComponentsInChildren<PictureWordMaze1::MazeCell>();
        const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        // Cells and core nodes are matched by index in the loop below, so unequal counts must end
        // the test before anything is indexed.
        ASSERT_EQ(cells.size(), core->CellNodes().size());
        // Holds addresses of rows, so a repeat means the same row was dealt to two cells. Two
        // different rows with an equal word would not count as one.
        std::set<const Pattern*> pictures;
        int road = 0, off = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Pattern* pattern = cells[i]->Pattern();
            ASSERT_NE(pattern, nullptr) << "cell " << i;
            EXPECT_TRUE(pictures.insert(pattern).second) << "a picture shown twice: " << pattern->Word();
            EXPECT_NE(cells[i]->m_spriteRenderer->sprite(), nullptr) << "cell " << i;
            const std::string& word = cells[i]->m_nameText->text();
            // A node with a next node is on the road and must show the fitting word of its
            // picture. A cell without one must show a word from the wrong list of its own picture,
            // not just some other word.
            if (!core->CellNodes()[i]->Nexts().empty()) {
                ++road;
                EXPECT_EQ(word, pattern->Word()) << "cell " << i;
                continue;
            }
            ++off;
            const auto& wrong = pattern->IncorrectWords();
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), word), wrong.end()) << "cell " << i << " shows " << word;
        }
        // With either count at zero, one branch of the loop would never have run and its checks
        // would have passed without testing anything.
        EXPECT_GT(road, 0);
        EXPECT_GT(off, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Works, PictureWordMaze1Screen, ::testing::ValuesIn(kWorks), WorkName);

}  // namespace
}  // namespace MyProject
