// The largest-or-smallest and the learn-the-money screens as a child sees them, headless at 960 x 540
// over the full 19.2 x 10.8 view: every piece inside the view, coins and notes shown by their own
// pictures, and when each task is done. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder).
#include <cmath>
#include <string>
#include <vector>
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinBasic/MoneyCoinBasicController.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectLarge1/MoneyCoinSelectLarge1Controller.h"

namespace {

using namespace MyProject;

class MoneyPickingShot : public AdditionCoreTest::CoreShot {
protected:
    // The row of the work last set up, held so its tables outlive the task.
    // Task `taskId` of `controller`'s screen set up and played in; its shown pieces, each checked inside the view.
    template <class Controller>
    std::vector<Platform::Node*> Shoot(const std::string& templatePath, const char* workId, int taskId, const std::string& name) {
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<Controller>(templatePath);
        if (!screen) throw std::runtime_error("no screen " + templatePath);
        work = std::make_unique<TestSupport::ShippedWorkRow>(std::string(workId) + "_1");
        auto setup = screen->SetupAsync(work->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(1), taskId, 5, false, false)));
        b.Await(setup);
        b.Seconds(1.5f);
        Write(name + ".png");
        std::vector<Platform::Node*> pieces;
        for (MoneyButton* button : b.root->GetComponentsInChildren<MoneyButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy()) continue;
            const glm::vec3 at = node->Position();
            const float halfWidth = YenOf(node) > 999 ? 2.4f : 1.3f;
            EXPECT_LT(std::abs(at.x) + halfWidth, 9.6f) << name << ": a piece reaches past the side";
            EXPECT_LT(at.y + 1.4f, 3.6f) << name << ": a piece reaches under the header";
            EXPECT_GT(at.y - 2.0f, -5.4f) << name << ": a piece reaches past the bottom";
            pieces.push_back(node);
        }
        return pieces;
    }

    static int YenOf(Platform::Node* piece) { return MoneyWorkFinders::YenOf(piece->Find("Name")->GetComponent<Platform::TextBase>()->text()); }
    // Notes are drawn as wide cards, coins round.
    static bool ShowsANote(Platform::Node* piece) {
        auto* renderer = piece->Find("Picture")->GetComponent<Platform::SpriteRenderer>();
        if (!renderer || !renderer->sprite()) return false;
        const glm::vec2 size = renderer->sprite()->size();
        return size.x > size.y * 1.5f;
    }

    // Task 26 shows two 100 yen coins among smaller ones and asks for the largest: a wrong touch is a
    // miss, then the `pick`-th 100 yen coin is right.
    void PickLargest(size_t pick) {
        const std::vector<Platform::Node*> pieces = Shoot<MoneyCoinSelectLarge1::MoneyCoinSelectLarge1Controller>(
            "Work/Common/Money/MoneyCoinSelectLarge1", "money_coin_select_large_1", 26, "MoneyCoinSelectLarge1_coins");
        AdditionCoreTest::Board& b = *board;
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_EQ(b.host.title.text, "<style=em>きんがく</style>が  いちばん  <style=em>おおきい</style>  おかねを  えらんでね");
        EXPECT_EQ(b.host.title.voiceFileNames, (std::vector<std::string>{"work_header/176_work_header.ogg"}));
        std::vector<Platform::Node*> largest, other;
        for (Platform::Node* piece : pieces) (YenOf(piece) == 100 ? largest : other).push_back(piece);
        ASSERT_EQ(largest.size(), 2u);
        b.Tap(other[0]);
        b.Seconds(0.5f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
        b.Tap(largest[pick]);
        b.Seconds(2.5f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        EXPECT_TRUE(b.host.blockedAtRightAnswer);
    }
};

TEST_F(MoneyPickingShot, EitherOfTwoLargestPiecesIsRight_First) { PickLargest(0); }
TEST_F(MoneyPickingShot, EitherOfTwoLargestPiecesIsRight_Second) { PickLargest(1); }

// The title follows the count of pieces and the question; two pieces need no "いちばん".
TEST(MoneyCoinSelectLarge1Title, FollowsTheCountAndTheQuestion) {
    using C = MoneyCoinSelectLarge1::MoneyCoinSelectLarge1Controller;
    EXPECT_STREQ(C::TitleCase(2, true), "larger");
    EXPECT_STREQ(C::TitleCase(2, false), "smaller");
    EXPECT_STREQ(C::TitleCase(3, false), "smallest");
    EXPECT_STREQ(C::TitleCase(6, true), "largest");
    const TestSupport::ShippedWorkRow work("money_coin_select_large_1_1");
    EXPECT_EQ(work.Title({}, "larger").text.find("いちばん"), std::string::npos);
    EXPECT_NE(work.Title({}, "largest").text.find("いちばん"), std::string::npos);
}

// Task 47 mixes coins and notes: each piece shows its own kind's picture, in the note spacing.
TEST_F(MoneyPickingShot, CoinsAndNotesSideBySideShowTheirOwnPictures) {
    const std::vector<Platform::Node*> pieces =
        Shoot<MoneyCoinSelectLarge1::MoneyCoinSelectLarge1Controller>("Work/Common/Money/MoneyCoinSelectLarge1", "money_coin_select_large_1", 47, "MoneyCoinSelectLarge1_notes");
    ASSERT_EQ(pieces.size(), 6u);
    int notes = 0;
    for (Platform::Node* piece : pieces) {
        const bool isNote = YenOf(piece) >= 1000;
        notes += isNote;
        EXPECT_EQ(ShowsANote(piece), isNote) << YenOf(piece);
        EXPECT_EQ(piece->Name(), isNote ? "Bill" : "Coin");
    }
    EXPECT_EQ(notes, 3);
}

// Task 13 shows three 10000 yen notes: touching one three times does not finish; all three do.
TEST_F(MoneyPickingShot, LearningTheMoneyEndsOnlyWhenEveryPieceIsTouched) {
    const std::vector<Platform::Node*> pieces =
        Shoot<MoneyCoinBasic::MoneyCoinBasicController>("Work/Common/Money/MoneyCoinBasic", "money_coin_basic_1", 13, "MoneyCoinBasic_notes");
    AdditionCoreTest::Board& b = *board;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(b.host.title.text, "<style=em>なんえん</style>の  <style=em>おかね</style>かな？\nさわって  かくにん  してみよう");
    for (Platform::Node* piece : pieces) {
        EXPECT_EQ(piece->Name().rfind("Bill", 0), 0u) << piece->Name();
        EXPECT_EQ(YenOf(piece), 10000);
    }
    for (int k = 0; k < 3; ++k) {
        b.Tap(pieces[0]);
        b.Seconds(2.5f);
    }
    b.Tap(pieces[1]);
    b.Seconds(2.5f);
    EXPECT_TRUE(b.host.answers.empty()) << "every touch is right, and two pieces are not all three";
    b.Tap(pieces[2]);
    b.Seconds(2.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
}

TEST(MoneyCoinBasicValues, AreThePiecesOfTheRowThreeATask) {
    using C = MoneyCoinBasic::MoneyCoinBasicController;
    WorkKind kind;
    kind.name = "MoneyCoinBasic";
    WorkParamSpec pieces;
    pieces.name = "task_pieces";
    pieces.type = WorkParamSpec::Type::Ints;
    kind.params.push_back(pieces);
    auto rowOf = [&kind](std::vector<int> pieces) {
        return WorkRow("money_fixture", "MoneyCoinBasicController", &kind, {{"task_pieces", WorkParamValue(std::move(pieces))}}, {}, {}, "fixture");
    };
    const WorkRow two = rowOf({1, 1, 1, 50, 100, 500});
    EXPECT_EQ(C::TaskCount(two), 2);
    EXPECT_EQ(C::GetValues(two, 2), (std::vector<int>{50, 100, 500}));
    for (int taskId : {0, 3, -1}) EXPECT_THROW(C::GetValues(two, taskId), Platform::ArgumentOutOfRangeException) << taskId;
    for (const std::vector<int>& broken : {std::vector<int>{}, std::vector<int>{1, 1, 1, 5}}) {
        try {
            (void)C::TaskCount(rowOf(broken));
            ADD_FAILURE() << broken.size() << " pieces are not whole tasks";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("money_fixture"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
