// The money mazes as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view: the road
// runs through the coin of the title, or through heaps of the title's amount. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMaze/MoneyCoinMazeControllers.h"

namespace {

using namespace MyProject;

class MoneyMazeShot : public AdditionCoreTest::CoreShot {
protected:
    template <class Controller>
    Controller* SetUpTask(const std::string& templatePath, const char* workId, int taskId) {
        // One board a test: a later task puts the last one's screen away, as the host does.
        if (board) board->root->SetActive(false);
        AdditionCoreTest::Board& b = board ? *board : MakeBoard();
        auto* screen = b.Make<Controller>(templatePath);
        WorkMixPatternSetupData data(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, 5, false, true);
        work = std::make_unique<TestSupport::ShippedWorkRow>(std::string(workId) + "_1");
        data = work->Attach(data);
        auto setup = screen->SetupAsync(data);
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    // The cells on screen, each inside the view below the header.
    template <class Cell>
    std::vector<Cell*> Cells() {
        std::vector<Cell*> out = AdditionCoreTest::Shown<Cell>(board->root);
        for (Cell* cell : out) {
            const glm::vec3 at = cell->GetNode()->Position();
            EXPECT_LT(std::abs(at.x), 9.6f);
            EXPECT_LT(at.y, 3.6f) << "a cell under the header";
            EXPECT_GT(at.y, -5.4f);
        }
        return out;
    }
};

// A coin value shows in the coin slot, a note in the note slot; the header names the road's money.
TEST_F(MoneyMazeShot, TheCoinMazeShowsItsMoneyInTheRightSlotAndNamesItInTheHeader) {
    struct Case {
        int taskId;
        const char* title;
        int value;
        bool isBill;
    };
    for (const Case& c : {Case{2, "<style=em>５えん</style>を  なぞって  <style=em>ゴール</style>まで  すすもう", 5, false},
                          Case{26, "<style=em>１０００えん</style>を  なぞって  <style=em>ゴール</style>まで  すすもう", 1000, true}}) {
        SetUpTask<MoneyCoinMaze1Controller>("Work/Common/Money/MoneyCoinMaze1", "money_coin_maze_1", c.taskId);
        AdditionCoreTest::Board& b = *board;
        EXPECT_EQ(b.host.title.text, c.title) << c.taskId;
        EXPECT_EQ(b.host.title.voiceFileNames,
                  (std::vector<std::string>{MoneyMasterTable::FindByValue(c.value).VoiceFileName(), "work_header_2/522_work_header_2.ogg"}));
        const auto cells = Cells<MoneyCoinMaze1::MazeCell>();
        ASSERT_FALSE(cells.empty());
        int bills = 0;
        for (auto* cell : cells) {
            EXPECT_NE(cell->m_coinSpriteRenderer->GetNode()->ActiveSelf(), cell->m_billSpriteRenderer->GetNode()->ActiveSelf()) << "one slot shows";
            bills += cell->m_billSpriteRenderer->GetNode()->ActiveSelf() ? 1 : 0;
        }
        if (c.isBill) EXPECT_GT(bills, 0) << c.taskId;
        else EXPECT_EQ(bills, 0) << c.taskId;
        if (c.taskId == 2) Write("MoneyCoinMaze1.png");
    }
}

TEST_F(MoneyMazeShot, TheHeapMazeNamesItsAmountAndReadsIt) {
    SetUpTask<MoneyCoinMatchMaze1Controller>("Work/Common/Money/MoneyCoinMatchMaze1", "money_coin_match_maze_1", 1);
    AdditionCoreTest::Board& b = *board;
    const std::string& title = b.host.title.text;
    ASSERT_EQ(title.rfind("<style=em>", 0), 0u) << title;
    const int amount = std::atoi(title.c_str() + std::string("<style=em>").size());
    ASSERT_GT(amount, 0) << title;
    // The row's title with the amount shown, the amount read in all its voice files first.
    const WorkTitle expected = work->Title({MoneyCoinMatchMaze1Controller::AmountTitleValue(amount)});
    EXPECT_EQ(title, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
    const std::vector<std::string> reading = MoneyCoinVoicePlayer::GetVoiceFileNames(amount);
    ASSERT_FALSE(reading.empty()) << amount;
    EXPECT_TRUE(std::equal(reading.begin(), reading.end(), b.host.title.voiceFileNames.begin())) << amount;
    const auto cells = Cells<MoneyCoinMatchMaze1::MazeCell>();
    EXPECT_LE(cells.size(), 8u) << "four road cells and four others at most";
    for (auto* cell : cells) EXPECT_GT(AdditionCoreTest::Shown<Platform::SpriteRenderer>(cell->GetNode()).size(), 0u) << "a cell without a heap";
    Write("MoneyCoinMatchMaze1.png");
}

}  // namespace
