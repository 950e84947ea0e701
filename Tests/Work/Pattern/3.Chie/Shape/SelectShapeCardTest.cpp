// The shape-card works: the load check against a small picture table (an empty distractor pool, a shape
// with too few pictures for the samples and the right card), what the sample screen draws, and both screens
// played on their shipped templates and rows.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Shape/SelectShapeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Shape/ShapeBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Master/Generated/Scripts/Runtime/WorkSelectShape1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeCard/SelectShapeCardController.h"

namespace MyProject::SelectShape {
namespace {

using Draw = SelectShapeCardController::Draw;
// The refusal texts name a shape by its number, so the cases below expect 1 for the circle and 2
// for the triangle.
constexpr ShapeType C = ShapeType::CIRCLE, T = ShapeType::TRIANGLE, S = ShapeType::SQUARE;

// Plain pictures: three circles, two triangles, one square.
std::vector<ShapeSpriteMaster> SmallTable() {
    std::vector<ShapeSpriteMaster> rows;
    int id = 1;
    // The id runs on from shape to shape: circles get 1 to 3, triangles 4 and 5, the square 6,
    // with the paths p1 to p6.
    for (const auto& [shape, count] : std::vector<std::pair<ShapeType, int>>{{C, 3}, {T, 2}, {S, 1}})
        for (int k = 0; k < count; ++k, ++id) rows.emplace_back(id, shape, "p" + std::to_string(id), "", Platform::Color{});
    return rows;
}

// Runs the load check on one row against the small table and returns the message it throws, or an
// empty string when the row is taken. Any other kind of exception passes through and fails the
// test.
std::string Refusal(const std::string& rule, const WorkSelectShape1Master& row) {
    const std::vector<ShapeSpriteMaster> table = SmallTable();
    try {
        // The 6 is the number of cards the screen holds, and comes back in the refusal as "the
        // screen takes 1 to 6".
        const std::vector<WorkSelectShape1Master> rows{row};
        Check("Master/t", rows, SelectShapeCardController::Needs(rule, 6), table);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(SelectShapeCardRows, ARowTheCardsCannotPlayIsRefusedNamingTableAndTask) {
    struct Case {
        const char* what;
        const char* rule;
        // A count list appears in a refusal as its range, so the single value 7 reads "choices 7
        // to 7".
        std::vector<int> correct;
        std::vector<int> total;
        std::vector<ShapeType> asked;
        std::vector<ShapeType> wrong;
        const char* refusal;  // nullptr: taken
    };
    // Under "samples" a shape needs two sample pictures and one for the right card, 3 in all: the
    // circle has just enough, the triangle with 2 is refused, even when the circle is asked beside
    // it. One right card of four leaves three wrong ones; a lone square is still accepted, but no
    // picture at all is not. Under "all", three right cards of three leave 3 - 3 = 0 wrong ones,
    // so the pool may be empty, and two triangle pictures are enough for three right cards.
    const std::vector<Case> cases{
        {"cards of the asked shape among others", "all", {2}, {4}, {C, T}, {C, T, S}, nullptr},
        {"an empty distractor pool", "all", {1}, {3}, {T}, {T}, "an empty distractor pool besides the asked shape 2"},
        {"every card right needs no pool", "all", {3}, {3}, {T}, {}, nullptr},
        {"more right cards than cards", "all", {4}, {3}, {C}, {T}, "right answers 4 to 4 among 3 choices"},
        {"more cards than the screen holds", "all", {1}, {7}, {C}, {T}, "choices 7 to 7, the screen takes 1 to 6"},
        {"two samples and the right card of the circle", "samples", {1}, {3}, {C}, {T, S}, nullptr},
        {"the triangle has no picture left for the right card", "samples", {1}, {2}, {C, T}, {C, S}, "2 pictures of the shape 2, the task needs 3"},
        {"fewer wrong pictures than wrong cards show fewer cards", "samples", {1}, {4}, {C}, {S}, nullptr},
        {"no wrong picture at all", "samples", {1}, {2}, {C}, {}, "no distractor picture besides the asked shape 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The task id is always 9, which the search for "task 9: " below relies on.
        const std::string refusal = Refusal(c.rule, WorkSelectShape1Master(9, c.correct, c.total, c.asked, c.wrong));
        // A null refusal marks a row that is taken. The loop must go on here, as a null pointer
        // may not be passed to find below.
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The place and the reason are searched for separately, so both must be in the message but
        // the words around them are free.
        EXPECT_NE(refusal.find("Master/t task 9: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST(SelectShapeCardDraw, TheRightCardNeverShowsASamplePictureAndTheOthersAreOtherShapes) {
    // No board or screen is built: DrawTask is called on the class itself, after the engine exists
    // and the scene signal has been sent.
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    // The same three shapes are asked and offered as wrong, so whichever shape is drawn must be
    // taken out of the wrong pool for that draw.
    const WorkSelectShape1Master row(1, {1}, {4}, {C, T, S}, {C, T, S});
    // One draw could be right by luck. If draws are independent, a fault that shows in one draw of
    // five gets through all 20 with a chance of 0.8^20, about 1 percent.
    for (int k = 0; k < 20; ++k) {
        const Draw d = SelectShapeCardController::DrawTask("samples", row);
        ASSERT_EQ(d.samples.size(), 2u);
        ASSERT_NE(d.right, nullptr);
        // Pointers are compared here and below, so different means different rows of the picture
        // table, not different looks.
        EXPECT_NE(d.samples[0], d.samples[1]);
        for (const ShapeSpriteMaster* sample : d.samples) {
            EXPECT_TRUE(sample->IsPlainShape(d.asked));
            EXPECT_NE(sample, d.right) << "the right card shows a picture of its own";
        }
        ASSERT_EQ(d.pictures.size(), 4u);
        // One right card among four pictures; the loop below then checks the other three by their
        // shape type alone.
        EXPECT_EQ(std::count(d.pictures.begin(), d.pictures.end(), d.right), 1);
        for (const ShapeSpriteMaster* p : d.pictures) {
            if (p != d.right) {
                EXPECT_NE(p->GetShapeType(), d.asked) << "one card only has the samples' shape";
            }
        }
        // A set keeps each pointer once, so equal sizes mean that no picture is on two cards.
        EXPECT_EQ(std::set<const ShapeSpriteMaster*>(d.pictures.begin(), d.pictures.end()).size(), d.pictures.size());
    }
}

// Both rows are loaded on the first call, whichever is asked for. Any id other than select_shape_3
// gets the row of select_shape_5.
const TestSupport::ShippedWorkRow& Shipped(const std::string& workId) {
    static const TestSupport::ShippedWorkRow all("select_shape_3");
    static const TestSupport::ShippedWorkRow samples("select_shape_5");
    return workId == "select_shape_3" ? all : samples;
}

TEST(SelectShapeCardScreen, EveryCardOfTheShapeGoesOntoAPanelAndAWrongCardIsOneMiss) {
    // Task 1 asks one card (the hand hint shows), 46 three.
    for (const int taskId : {1, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShapeCardController>(b, Shipped("select_shape_3"), taskId), nullptr);
        const int correct = taskId == 1 ? 1 : 3;
        // The title holds the word for "all" exactly when more than one card is asked, so this
        // checks both ways: present in task 46, absent in task 1.
        EXPECT_EQ(b.host.title.text.find("すべて") != std::string::npos, correct > 1) << b.host.title.text;
        // Must be fatal, as back() on an empty list is undefined.
        ASSERT_FALSE(b.host.title.voiceFileNames.empty());
        EXPECT_EQ(b.host.title.voiceFileNames.back(), Shipped("select_shape_3").Row().Title(correct > 1 ? "many" : "one").voices.back());
        EXPECT_EQ(b.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), taskId == 1);
        EXPECT_EQ(b.root->GetComponentsInChildren<ShapePanel>(false).size(), static_cast<size_t>(correct)) << "a panel per right card";

        // The wrong card goes first, while every panel is still free, so the miss can only come
        // from its shape.
        const WorkPlayerSupport::Moves wrong = SelectShapeFinders::ShapeCardMoves(b.root, false);
        ASSERT_FALSE(wrong.empty());
        ShapeBoard::Drag(b, wrong.front());
        EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "a card of another shape is one miss";
        // In task 46 the right moves count down 3, 2, 1, and the answers must stay at the single
        // miss after the first two. The last card's answer is read only after the wait below.
        for (int k = 0; k < correct; ++k) {
            const WorkPlayerSupport::Moves right = SelectShapeFinders::ShapeCardMoves(b.root, true);
            ASSERT_EQ(right.size(), static_cast<size_t>(correct - k));
            ShapeBoard::Drag(b, right.front());
            if (k + 1 < correct) {
                EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "right cards are left";
            }
        }
        b.Seconds(3.0f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

TEST(SelectShapeCardScreen, ACardOnATakenPanelOrBesideEveryPanelGoesBackAndCountsNothing) {
    // Task 46 asks three cards on three panels.
    AdditionCoreTest::Board b;
    ASSERT_NE(ShapeBoard::SetUpTask<SelectShapeCardController>(b, Shipped("select_shape_3"), 46), nullptr);
    const WorkPlayerSupport::Moves first = SelectShapeFinders::ShapeCardMoves(b.root, true);
    ASSERT_EQ(first.size(), 3u);
    ShapeBoard::Drag(b, first[0]);
    // Asked again after the first card is placed, so the list holds only cards that can still be
    // dragged.
    const WorkPlayerSupport::Moves left = SelectShapeFinders::ShapeCardMoves(b.root, true);
    ASSERT_EQ(left.size(), 2u);
    // This card has the asked shape and would be taken by a free panel, so only the panel being
    // taken can turn it back.
    Platform::Node* card = left.front().first;
    const glm::vec3 home = card->LocalPosition();
    // The panel the first card took, and a place right of the panels where none is.
    ShapeBoard::Drag(b, {card, first[0].second});
    EXPECT_TRUE(b.host.answers.empty()) << "a taken panel takes no card and counts no miss";
    EXPECT_NEAR(card->LocalPosition().x, home.x, 0.01f);
    // A drag is given as two nodes, so an empty place needs a node of its own to aim at.
    Platform::Node* beside = Platform::Node::Create("Beside");
    beside->SetLocalPosition({7.5f, 1.0f, 0.0f});
    ShapeBoard::Drag(b, {card, beside});
    EXPECT_TRUE(b.host.answers.empty()) << "a card beside every panel counts nothing";
    EXPECT_NEAR(card->LocalPosition().x, home.x, 0.01f);
    // Both cards are still on offer, so neither failed drag used one up or locked it.
    EXPECT_EQ(SelectShapeFinders::ShapeCardMoves(b.root, true).size(), 2u) << "and can still be placed";
}

TEST(SelectShapeCardScreen, TheCardOfTheSamplesShapeGoesOntoThePanel) {
    for (const int taskId : {6, 7}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShapeCardController>(b, Shipped("select_shape_5"), taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped("select_shape_5").Row().Title("one").text);
        EXPECT_EQ(b.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), taskId == 6);
        // The asked shape is read from the panel on the screen, not from the row, so the test
        // holds whichever shape the task draws.
        const std::string asked = SelectShapeFinders::ShapeShown(b.root->Find("Panel/Shape"));
        std::vector<std::string> samples;
        Platform::Node* parent = b.root->Find("Samples");
        // Sample nodes that are switched off are left out, so the comparison below checks the
        // number of samples shown as well as their shape.
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (Platform::Node* sample = parent->GetChild(i); sample->ActiveSelf()) samples.push_back(SelectShapeFinders::ShapeShown(sample));
        EXPECT_EQ(samples, (std::vector<std::string>{asked, asked})) << "two samples of the panel's shape";

        const WorkPlayerSupport::Moves wrong = SelectShapeFinders::ShapeCardMoves(b.root, false);
        ASSERT_EQ(wrong.size(), 1u);
        ShapeBoard::Drag(b, wrong.front());
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        // Looked up after the miss, which shows that a wrong card neither ends the task nor uses
        // up the right card.
        const WorkPlayerSupport::Moves right = SelectShapeFinders::ShapeCardMoves(b.root, true);
        ASSERT_EQ(right.size(), 1u) << "one card has the samples' shape";
        ShapeBoard::Drag(b, right.front());
        b.Seconds(3.0f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

}  // namespace
}  // namespace MyProject::SelectShape
