// The pay-on-the-tray money screen as a child sees it, headless at 960 x 540 over the full 19.2 x 10.8
// view: pieces scattered on the table are dragged onto the tray until they pay the price. The frames
// go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CircleCollisionUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMatch/MoneyCoinMatchController.h"

namespace {

using namespace MyProject;
using MoneyCoinMatch::MoneyCoinMatchController;
using MoneyCoinMatch::PhysicsMoneyCoin;

TEST(MoneyCoinMatch, ScatteringKeepsPiecesApartWhereThereIsRoomAndAlwaysPlacesEveryPiece) {
    std::vector<MoneyCoinMatchController::Data> roomy(4, MoneyCoinMatchController::Data{{9999.0f, 9999.0f}, 0.3f});
    MoneyCoinMatchController::Scatter(roomy, {40.0f, 40.0f});
    for (size_t i = 0; i < roomy.size(); ++i) {
        EXPECT_LE(std::abs(roomy[i].Position.x), 20.0f);
        EXPECT_LE(std::abs(roomy[i].Position.y), 20.0f);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Sorvel::CircleCollisionUtils::IsHit(roomy[i].Position, 0.3f, roomy[j].Position, 0.3f)) << i << " touches " << j;
    }
    // No room at all: every piece still lands inside the area on the last point.
    std::vector<MoneyCoinMatchController::Data> crowded(3, MoneyCoinMatchController::Data{{9999.0f, 9999.0f}, 5.0f});
    MoneyCoinMatchController::Scatter(crowded, {2.0f, 1.0f});
    for (const auto& d : crowded) {
        EXPECT_LE(std::abs(d.Position.x), 1.0f);
        EXPECT_LE(std::abs(d.Position.y), 0.5f);
    }
}

TEST(MoneyCoinMatch, ExtraPiecesComeFromOneNonEmptySetAndTheProductFitsThePrice) {
    EXPECT_EQ(MoneyCoinMatchController::PieceValues(WorkMoneyCoinMatchMaster(1, {10, 5}, {}, {}, {})), (std::vector<int>{10, 5}));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(MoneyCoinMatchController::PieceValues(WorkMoneyCoinMatchMaster(2, {10, 5}, {}, {1, 1}, {})), (std::vector<int>{10, 5, 1, 1}));
    const std::vector<WorkMoneyCoinMatchProductMaster> products{WorkMoneyCoinMatchProductMaster(1, 20, "a"), WorkMoneyCoinMatchProductMaster(21, 60, "b")};
    struct Case {
        int price;
        const char* product;
    };
    for (const Case& c : {Case{1, "a"}, Case{20, "a"}, Case{21, "b"}, Case{60, "b"}, Case{61, nullptr}}) {
        const auto* product = MoneyCoinMatchController::ProductFor(products, c.price);
        if (!c.product)
            EXPECT_EQ(product, nullptr) << c.price;
        else
            EXPECT_EQ(product ? product->CommonSpriteId() : "", c.product) << c.price;
    }
}

class MoneyMatchShot : public AdditionCoreTest::CoreShot {
protected:
    TestSupport::ShippedWorkRow matchWork{"money_coin_match_1_1"};
    MoneyCoinMatchController* SetUpTask(int taskId) {
        // Seeded: the scattered table and so the pushes of the drags are the same on every run.
        Sorvel::RandomUtils::InitState(taskId);
        Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(static_cast<uint64_t>(taskId));
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<MoneyCoinMatchController>("Work/Common/Money/MoneyCoinMatch");
        auto setup = screen->SetupAsync(
            matchWork.Attach(WorkMixPatternSetupData(&b.host, WorkId("money_coin_match_1"), MissionNumber((taskId - 1) / 5 + 1), taskId, 5, false, true)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    std::vector<PhysicsMoneyCoin*> Pieces() {
        std::vector<PhysicsMoneyCoin*> out;
        for (auto* piece : AdditionCoreTest::Shown<PhysicsMoneyCoin>(board->root->Find("Pieces"))) {
            const glm::vec3 at = piece->GetNode()->Position();
            // A piece may lie against an edge of the table.
            constexpr float kEdge = 1e-3f;
            EXPECT_LE(std::abs(at.x) + piece->Radius(), 9.6f + kEdge) << "a piece lies off the side";
            EXPECT_LE(at.y + piece->Radius(), 3.6f + kEdge) << "a piece lies under the header";
            EXPECT_GE(at.y - piece->Radius(), -5.4f - kEdge) << "a piece lies off the bottom";
            out.push_back(piece);
        }
        return out;
    }
    std::string Text(const std::string& path) { return board->root->Find(path)->GetComponent<Platform::TextBase>()->text(); }
    void Settle() {
        board->Seconds(0.4f);
        board->engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 600);
    }
    // The pieces by their place, nearest the tray first: each drag then crosses no piece still lying.
    int OnTraySum() {
        int sum = 0;
        for (auto* piece : AdditionCoreTest::Shown<PhysicsMoneyCoin>(board->root->Find("Pieces")))
            if (MoneyWorkFinders::OnTray(board->root, piece->GetNode())) sum += piece->GetMoneyMaster()->Value();
        return sum;
    }
    static void RightmostFirst(std::vector<PhysicsMoneyCoin*>& pieces) {
        std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->GetNode()->Position().x > b->GetNode()->Position().x; });
    }
};

// Paying coin by coin passes smaller totals without a miss; the tray shows each total; the price
// ends the task after the wait with taps still blocked.
TEST_F(MoneyMatchShot, PayingThePriceCoinByCoinIsRightWithoutAMiss) {
    auto* screen = SetUpTask(1);
    AdditionCoreTest::Board& b = *board;
    const std::vector<PhysicsMoneyCoin*> all = Pieces();
    const int price = MoneyWorkFinders::YenOf(Text("Product/Price"));
    int onTable = 0;
    for (auto* piece : all) onTable += piece->GetMoneyMaster()->Value();
    EXPECT_GT(onTable, price) << "task 1 has an extra piece too, a wrong total to give";
    // The pieces that pay the price.
    std::vector<PhysicsMoneyCoin*> pieces;
    for (unsigned mask = 1; mask < (1u << all.size()) && pieces.empty(); ++mask) {
        int sum = 0;
        for (size_t k = 0; k < all.size(); ++k)
            if (mask & (1u << k)) sum += all[k]->GetMoneyMaster()->Value();
        if (sum != price) continue;
        for (size_t k = 0; k < all.size(); ++k)
            if (mask & (1u << k)) pieces.push_back(all[k]);
    }
    EXPECT_NE(b.host.title.text.find("が  <style=em>ちょうど</style>  かえるように\nおかねを  おいてね"), std::string::npos) << b.host.title.text;
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 2u);
    EXPECT_EQ(b.host.title.voiceFileNames[1], "work_header/181_work_header.ogg");
    EXPECT_TRUE(screen->GetNode()->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying()) << "task 1 shows the hand";
    EXPECT_EQ(Text("Tray/Total"), "");
    Write("MoneyCoinMatch.png");
    ASSERT_GE(pieces.size(), 2u);
    std::vector<PhysicsMoneyCoin*> order = pieces;
    RightmostFirst(order);
    // A dragged piece may push another on the way: the tray is read from where the pieces lie.
    for (size_t k = 0; k < order.size() && OnTraySum() < price; ++k) {
        if (MoneyWorkFinders::OnTray(b.root, order[k]->GetNode())) continue;
        MoneyWorkFinders::DragOntoTray(b.root, order[k]->GetNode(), static_cast<int>(k));
        Settle();
        if (OnTraySum() == price) break;
        EXPECT_EQ(Text("Tray/Total"), MoneyAmountText::Of(OnTraySum()));
        EXPECT_TRUE(b.host.answers.empty()) << "less than the price is no miss";
    }
    EXPECT_FALSE(screen->GetNode()->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying()) << "a drag stops the hand";
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 600));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
}

// More than the price is one miss, counted once; a piece taken off lowers the total at once and is
// no miss.
TEST_F(MoneyMatchShot, OverpayingIsOneMissAndTakingAPieceOffIsNone) {
    SetUpTask(2);
    AdditionCoreTest::Board& b = *board;
    EXPECT_FALSE(b.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying()) << "only task 1 shows the hand";
    const int price = MoneyWorkFinders::YenOf(Text("Product/Price"));
    // Largest first, passing over a piece that would make the price, until the tray holds more.
    std::vector<PhysicsMoneyCoin*> order = Pieces();
    std::stable_sort(order.begin(), order.end(), [](auto* x, auto* y) { return x->GetMoneyMaster()->Value() > y->GetMoneyMaster()->Value(); });
    std::vector<PhysicsMoneyCoin*> dragged;
    int total = 0, misses = 0;
    for (PhysicsMoneyCoin* piece : order) {
        if (total + piece->GetMoneyMaster()->Value() == price || MoneyWorkFinders::OnTray(b.root, piece->GetNode())) continue;
        MoneyWorkFinders::DragOntoTray(b.root, piece->GetNode(), static_cast<int>(dragged.size()));
        Settle();
        dragged.push_back(piece);
        // A dragged piece may push another on or off the tray: the tray is read from where they lie.
        const int now = OnTraySum();
        if (now > price && now > total) ++misses;
        total = now;
        ASSERT_NE(total, price) << "a push made the price";
        EXPECT_EQ(Text("Tray/Total"), MoneyAmountText::Of(total));
        EXPECT_EQ(b.host.Misses(), misses) << total << " yen on the tray for " << price;
        if (total > price) break;
    }
    ASSERT_GT(total, price) << "task 2 has extra pieces";
    Write("MoneyCoinMatch_overpaid.png");
    // The same total released again is no second miss.
    MoneyWorkFinders::DragOntoTray(b.root, dragged.back()->GetNode(), static_cast<int>(dragged.size() - 1));
    Settle();
    EXPECT_EQ(b.host.Misses(), 1);
    MoneyWorkFinders::DragOffTray(b.root, dragged.back()->GetNode(), 0);
    Settle();
    EXPECT_LT(OnTraySum(), total);
    EXPECT_EQ(Text("Tray/Total"), MoneyAmountText::Of(OnTraySum()));
    EXPECT_EQ(b.host.Misses(), 1) << "taking a piece off is no miss";
    EXPECT_EQ(b.host.Rights(), 0);
}

// A piece flung by a push stays on the table, where the child can take it back.
TEST_F(MoneyMatchShot, APiecePushedOffTheTableIsKeptOnIt) {
    SetUpTask(3);
    const std::vector<PhysicsMoneyCoin*> pieces = Pieces();
    ASSERT_GE(pieces.size(), 2u);
    pieces[0]->GetNode()->GetComponent<Platform::Rigidbody2D>()->SetVelocity({-200.0f, 0.0f});
    pieces[1]->GetNode()->GetComponent<Platform::Rigidbody2D>()->SetVelocity({0.0f, -200.0f});
    board->Seconds(0.5f);
    Pieces();  // each piece is checked to lie within the view
}

}  // namespace
