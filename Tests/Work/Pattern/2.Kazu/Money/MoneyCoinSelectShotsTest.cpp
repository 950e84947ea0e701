// The money picking screen as a child sees it, headless at 960 x 540 over the full 19.2 x 10.8 view
// with the built picture bundles: every piece stands inside the view, and a money that lies several
// times is done only when each of them is picked. The frames go to $MYPROJECT_WORK_SHOTS (else the
// test's data folder).
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyCoinSelectController.h"

namespace {

using namespace MyProject;

class MoneyCoinSelectShot : public AdditionCoreTest::CoreShot {
protected:
    // Task `taskId` of the shipped table, set up and played in; its pieces, each checked inside the view.
    TestSupport::ShippedWorkRow work{"money_coin_select_1_1"};
    std::vector<Platform::Node*> Shoot(int taskId, const std::string& name) {
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<MoneyCoinSelect::MoneyCoinSelectController>("Work/Common/Money/MoneyCoinSelect");
        if (!screen) throw std::runtime_error("no picking screen");
        auto setup = screen->SetupAsync(work.Attach(WorkMixPatternSetupData(&b.host, WorkId("money_coin_select_1"), MissionNumber(1), taskId, 5, false, false)));
        b.Await(setup);
        b.Seconds(1.5f);
        Write(name + ".png");
        std::vector<Platform::Node*> pieces;
        for (MoneyButton* button : b.root->GetComponentsInChildren<MoneyButton>(false)) {
            Platform::Node* node = button->GetNode();
            const glm::vec3 at = node->Position();
            EXPECT_LT(std::abs(at.x) + 1.6f, 9.6f) << name << ": a piece reaches past the side";
            EXPECT_LT(at.y + 1.6f, 3.6f) << name << ": a piece reaches under the header";
            EXPECT_GT(at.y - 2.0f, -5.4f) << name << ": a piece reaches past the bottom";
            pieces.push_back(node);
        }
        return pieces;
    }

    static std::string NameOf(Platform::Node* piece) { return piece->Find("Name")->GetComponent<Platform::TextBase>()->text(); }
};

// Task 22 shows three 10 yen coins among others and asks for them all.
TEST_F(MoneyCoinSelectShot, AMoneyLyingThreeTimesIsDoneOnlyWhenAllThreeArePicked) {
    const std::vector<Platform::Node*> pieces = Shoot(22, "MoneyCoinSelect_coins");
    AdditionCoreTest::Board& b = *board;
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(b.host.title.text, "<style=em>１０えん</style>を  すべて  えらんでね");
    EXPECT_EQ(b.host.title.voiceFileNames, (std::vector<std::string>{"money_coin/009_money_coin.ogg", "work_header/121_work_header.ogg"}));
    std::vector<Platform::Node*> right, wrong;
    for (Platform::Node* piece : pieces) (NameOf(piece) == "１０えん" ? right : wrong).push_back(piece);
    ASSERT_EQ(right.size(), 3u);

    b.Tap(wrong[0]);
    b.Tap(wrong[1]);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "each wrong touch is one miss";
    b.Tap(right[0]);
    b.Tap(right[0]);
    b.Tap(right[1]);
    b.Seconds(2.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "a piece picked twice counts once";
    b.Tap(right[2]);
    b.Seconds(2.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    Write("MoneyCoinSelect_coins_answered.png");
}

// Task 47 shows notes and coins: the note buttons are used for every piece, in the note spacing.
TEST_F(MoneyCoinSelectShot, NotesAndCoinsTogetherStandInsideTheView) {
    const std::vector<Platform::Node*> pieces = Shoot(47, "MoneyCoinSelect_notes");
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(board->host.title.text, "<style=em>１０００えん</style>を  すべて  えらんでね");
    for (Platform::Node* piece : pieces) EXPECT_EQ(piece->Name().rfind("Bill", 0), 0u) << piece->Name();
}

}  // namespace
