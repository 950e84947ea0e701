// The two-panel money screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8
// view: each panel counts its pieces by touch; the answer is same-or-different or a tap on the panel
// of the larger (smaller) total. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <string>
#include <vector>
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectLarge2/MoneyCoinSelectLarge2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectSame/MoneyCoinSelectSameController.h"

namespace {

using namespace MyProject;

class MoneyPanelsShot : public AdditionCoreTest::CoreShot {
protected:
    // The row of the work last set up, held so its tables outlive the task.
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
    template <class Controller>
    void SetUpTask(const std::string& templatePath, const char* workId, int taskId) {
        // One board a test: a later task puts the last one's screen away, as the host does.
        if (board) {
            board->root->SetActive(false);
            board->host.answers.clear();
        }
        AdditionCoreTest::Board& b = board ? *board : MakeBoard();
        auto* screen = b.Make<Controller>(templatePath);
        ASSERT_NE(screen, nullptr) << templatePath;
        work = std::make_unique<TestSupport::ShippedWorkRow>(std::string(workId) + "_1");
        auto setup = screen->SetupAsync(work->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, 5, false, true)));
        b.Await(setup);
        b.Seconds(1.5f);
    }

    // Half the width of a coin as drawn on the panels.
    static constexpr float kPieceRadius = 0.85f;
    // The shown pieces of a panel, each checked inside the panel's frame and the view.
    std::vector<Platform::Node*> Pieces(const std::string& panel) {
        std::vector<Platform::Node*> out;
        Platform::Node* node = board->root->Find(panel);
        const glm::vec3 centre = node->Position();
        for (MoneyButton* button : AdditionCoreTest::Shown<MoneyButton>(node)) {
            const glm::vec3 at = button->GetNode()->Position();
            EXPECT_LT(std::abs(at.x - centre.x) + kPieceRadius, 4.4f) << panel << ": a piece reaches past the frame's side";
            EXPECT_LT(at.y + kPieceRadius - centre.y, 2.8f) << panel << ": a piece reaches past the frame's top at " << at.y - centre.y;
            EXPECT_GT(at.y - kPieceRadius - centre.y, -1.9f) << panel << ": a piece reaches down to the total at " << at.y - centre.y;
            out.push_back(button->GetNode());
        }
        return out;
    }
    float TotalScale(const std::string& panel) { return board->root->Find(panel + "/Total")->LocalScale().x; }
    std::string Total(const std::string& panel) { return board->root->Find(panel + "/Total")->GetComponent<Platform::TextBase>()->text(); }
    static std::string NameOf(Platform::Node* piece) { return piece->Find("Name")->GetComponent<Platform::TextBase>()->text(); }
};

// Odd task ids of the shipped rows hold the same total in other pieces: the same button is right, the
// different one a miss; the totals are revealed first panel first and pop out after the host is told.
TEST_F(MoneyPanelsShot, SameTotalsInOtherPiecesAreSameAndTheTotalsAreRevealedInTurn) {
    SetUpTask<MoneyCoinSelectSame::MoneyCoinSelectSameController>("Work/Common/Money/MoneyCoinSelectSame", "money_coin_select_same_1", 3);
    AdditionCoreTest::Board& b = *board;
    EXPECT_EQ(b.host.title.text, "きんがくは  <style=em>おなじ</style>かな？");
    EXPECT_EQ(b.host.title.voiceFileNames, (std::vector<std::string>{"work_header/178_work_header.ogg"}));
    const auto first = Pieces("Panel1"), second = Pieces("Panel2");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const int sum = MoneyWorkFinders::ShownSum(b.root->Find("Panel1"));
    ASSERT_EQ(sum, MoneyWorkFinders::ShownSum(b.root->Find("Panel2")));
    EXPECT_NE(first.size(), second.size()) << "the same amount in other pieces";
    EXPECT_EQ(TotalScale("Panel1"), 0.0f) << "the total stays hidden until the answer";

    // Counting in a panel starts at the touched piece and adds the next one.
    const int last = MoneyWorkFinders::YenOf(NameOf(second.back())), front = MoneyWorkFinders::YenOf(NameOf(second.front()));
    b.Tap(second.back());
    b.Seconds(0.2f);
    EXPECT_EQ(MoneyWorkFinders::YenOf(NameOf(second.back())), last);
    b.Tap(second.front());
    b.Seconds(0.2f);
    EXPECT_EQ(MoneyWorkFinders::YenOf(NameOf(second.front())), last + front);
    EXPECT_TRUE(b.host.answers.empty()) << "counting is no answer";
    Write("MoneyCoinSelectSame.png");

    b.Tap(b.root->Find("Answers/Different"));
    b.Seconds(1.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_EQ(TotalScale("Panel1"), 0.0f) << "a wrong answer reveals nothing";

    Platform::UITestInput::Tap(b.root->Find("Answers/Same"));
    // The reveal: the first total shows while the second is still hidden, then both, then the host.
    ASSERT_TRUE(b.engine.RunUntil([&] { return TotalScale("Panel1") > 0.99f; }, 600));
    EXPECT_EQ(TotalScale("Panel2"), 0.0f);
    ASSERT_TRUE(b.engine.RunUntil([&] { return TotalScale("Panel2") > 0.99f; }, 3'000));
    EXPECT_EQ(b.host.answers.size(), 1u) << "the host is told after both totals";
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 3'000));
    EXPECT_EQ(b.host.answers.back(), true);
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_GT(TotalScale("Panel1"), 0.99f);
    b.Seconds(1.2f);
    EXPECT_EQ(TotalScale("Panel1"), 0.0f) << "the totals pop out after the host is told";
    EXPECT_EQ(TotalScale("Panel2"), 0.0f);
}

// Odd task ids ask for the larger total, even ones for the smaller; a tap on the other panel is a miss.
TEST_F(MoneyPanelsShot, TheLargerOrSmallerPanelFollowsTheTaskIdAndATapOnTheOtherIsAMiss) {
    for (int taskId : {1, 2, 3, 4, 5}) {
        SetUpTask<MoneyCoinSelectLarge2::MoneyCoinSelectLarge2Controller>("Work/Common/Money/MoneyCoinSelectLarge2", "money_coin_select_large_2", taskId);
        AdditionCoreTest::Board& b = *board;
        const bool isLarge = taskId % 2 == 1;
        EXPECT_EQ(b.host.title.text, isLarge ? "きんがくが  <style=em>おおきい</style>ほうを  えらんでね" : "きんがくが  <style=em>ちいさい</style>ほうを  えらんでね");
        EXPECT_EQ(b.host.title.voiceFileNames,
                  (std::vector<std::string>{isLarge ? "work_header/179_work_header.ogg" : "work_header/180_work_header.ogg"}));
        Pieces("Panel1");
        Pieces("Panel2");
        const int first = MoneyWorkFinders::ShownSum(b.root->Find("Panel1")), second = MoneyWorkFinders::ShownSum(b.root->Find("Panel2"));
        ASSERT_NE(first, second) << "task " << taskId;
        const bool rightIsFirst = (first > second) == isLarge;
        if (taskId == 1) Write("MoneyCoinSelectLarge2.png");
        b.Tap(b.root->Find(rightIsFirst ? "Panel2/Answer" : "Panel1/Answer"));
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "task " << taskId;
        Platform::UITestInput::Tap(b.root->Find(rightIsFirst ? "Panel1/Answer" : "Panel2/Answer"));
        ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 6'000)) << "task " << taskId;
        EXPECT_EQ(b.host.answers.back(), true) << "task " << taskId;
    }
}

}  // namespace
