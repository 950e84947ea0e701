// The card work that compares a left and a right side on the spot-the-difference core: what a task
// draws (a group of one suit and its copy with one similar card), the load check of the task rows on
// small card tables, and the shipped screen: the card title over the core's, a card where the sides
// agree is one miss, the differing card answers once.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternTwoSidedController.h"

namespace MyProject::TrumpPattern {
namespace {

using TrumpPatternTest::CardTable;
using TrumpPatternTest::Shipped;
using TrumpPatternTest::Similar;
using Controller = TrumpPatternTwoSidedController;
using Draw = Controller::Draw;

TEST(TrumpPatternTwoSidedDraw, TheRightSideIsTheLeftGroupWithOneSimilarCardAtTheOddPlace) {
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const CardTable table;
    const std::vector<int> numbers{2, 3, 4, 5, 6};
    const WorkTrumpPattern1Master row(1, numbers, 5, {});
    std::set<size_t> places;
    for (int draw = 0; draw < 40; ++draw) {
        const Draw d = Controller::DrawCards("spot", row, table.cards);
        ASSERT_EQ(d.left.size(), 5u);
        ASSERT_EQ(d.right.size(), 5u);
        ASSERT_LT(d.odd, 5u);
        places.insert(d.odd);
        EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.left.begin(), d.left.end()).size(), 5u) << "the group has no card twice";
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(d.left[i]->GetTrumpType(), d.suit);
            if (i != d.odd) {
                EXPECT_EQ(d.right[i], d.left[i]) << "place " << i;
            }
        }
        EXPECT_TRUE(Similar(*d.right[d.odd], *d.left[d.odd]));
    }
    EXPECT_EQ(places.size(), 5u) << "the odd place moves";
}

TEST(TrumpPatternTwoSidedRows, ARowTheTableCannotPlayIsRefusedNamingItsTask) {
    const CardTable full;
    const CardTable noTwin(5, 5, {TrumpType::CLUB, TrumpType::HEART});
    struct Case {
        const char* what;
        const CardTable& table;
        std::vector<int> numbers;
        int count;
        const char* refusal;  // nullptr: taken
    };
    const std::vector<Case> cases{
        {"a group as large as its numbers", full, {1, 2, 3}, 3, nullptr},
        {"a group larger than its numbers", full, {1, 2, 3}, 4, "クラブ has 3 cards of the row's numbers, the task shows 4"},
        {"a card without a similar card", noTwin, {5}, 1, "has 0 similar cards, the task needs 1"},
        {"more cards than the core's boards hold", full, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, "count 10, the work takes 1 to 9"},
        {"no card", full, {5}, 0, "count 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = TrumpPatternTest::Refusal<Controller>("spot", WorkTrumpPattern1Master(4, c.numbers, c.count, {}), c.table, 9);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST(TrumpPatternTwoSidedScreen, TheCardTitleShowsAnAgreeingCardIsAMissAndTheDifferingCardAnswersOnce) {
    for (const int taskId : {1, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_10", taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped("trump_pattern_10").Row().Title().text) << "the card title, not the core's";
        EXPECT_EQ(b.host.title.voiceFileNames, Shipped("trump_pattern_10").Row().Title().voices);
        EXPECT_EQ(SpotTheDifferenceFinders::SideButtons(b.root, "Left").size(), taskId == 1 ? 2u : 6u);
        Platform::Node* right = SpotTheDifferenceFinders::Difference(b.root, true);
        Platform::Node* wrong = SpotTheDifferenceFinders::Difference(b.root, false);
        ASSERT_TRUE(right && wrong);
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        b.Tap(right);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

TEST(TrumpPatternTwoSidedContent, EveryShippedTaskPassesTheLoadCheckAndItsTitleIsSpoken) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow& shipped = Shipped("trump_pattern_10");
    Controller* screen = TrumpPatternTest::MakeScreen<Controller>(b, "trump_pattern_10");
    ASSERT_NE(screen, nullptr);
    WorkRowTables tables(shipped.Row());
    const auto& rows = tables.Get<WorkTrumpPattern1Master>("tasks").All();
    EXPECT_EQ(rows.size(), 50u);
    const auto cards = WorkTrumpSpriteMasterExtensionMethods::AsCards(tables.Get<WorkTrumpSpriteMaster>("cards").All());
    EXPECT_NO_THROW(Controller::Check(shipped.Row().TablePath("tasks"), "spot", rows, cards, screen->m_maxCards));
    for (const std::string& voice : shipped.Row().Title().voices) EXPECT_TRUE(TrumpPatternTest::Spoken(voice)) << voice;
}

}  // namespace
}  // namespace MyProject::TrumpPattern
