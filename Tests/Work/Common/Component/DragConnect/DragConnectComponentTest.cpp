/*
 * Draws lines between dots with a simulated finger and checks when the drag-connect component
 * starts a line, judges it, keeps it or removes it. ConnectBoard places four dots, each with a
 * KeyPanel whose key decides the pairs, and records what the component calls back. Stroke presses
 * and moves one frame at a time and leaves the finger down, so a test can look at the line before
 * Lift ends the touch. With the typed Setup the same strokes are reported as panels, in lists of
 * their own.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/Layers/Layers.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Base/Scripts/Work/Common/WorkInputModule.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/AreaHost.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;
using Platform::UITestInput::MoveTo;
using Platform::UITestInput::Press;
using Platform::UITestInput::Release;

// An item at a line end that matches the items of the same key.
class KeyPanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<KeyPanel> {
public:
    // Notes each question before answering it, null ones too, so asked shows which side was
    // consulted and in what order; a null partner is refused.
    bool CanConnect(KeyPanel* countPanel) override {
        asked.push_back(countPanel);
        return countPanel != nullptr && countPanel->key == key;
    }
    int key = 0;
    std::vector<KeyPanel*> asked;
};

struct Hit {
    DragConnectDot* start;
    DragConnectDot* end;
    DragConnectComponentLine* line;
    bool isCorrect;
};

// The shipped drag-connect screen in a 16 x 8 work area: dots a and b on the left, their partners
// A and B on the right; a matches A, b matches B. `endOnly` takes the start marker off A.
struct ConnectBoard : DragBoard {
    // The camera comes from the base class, which is built first, so host can take it here.
    explicit ConnectBoard(bool typed = false) : host({0, 0, 16, 8}, camera) {
        connect = shipped.Place("Common/DragConnect/DragConnect", {0, 0})->GetComponent<DragConnectComponent>();
        a = Dot("a", {-4, 2}, 1);
        b = Dot("b", {-4, -2}, 2);
        A = Dot("A", {4, 2}, 1);
        B = Dot("B", {4, -2}, 2);
        // The untyped form is given its own matching function; the typed one gets none and relies
        // on KeyPanel::CanConnect. Each form fills its own pair of lists and leaves the other pair
        // empty.
        if (typed) {
            connect->Setup<KeyPanel>(
                &host, [this](KeyPanel* p) { begunPanels.push_back(p); },
                [this](KeyPanel* s, KeyPanel* e, DragConnectComponentLine*, bool ok) -> Platform::Task<> {
                    panelHits.push_back({s, e, ok});
                    co_return;
                });
        } else {
            connect->Setup(
                &host, [this](DragConnectDot* d) { begun.push_back(d); },
                [this](DragConnectDot* s, DragConnectDot* e, DragConnectComponentLine* l, bool ok) { hits.push_back({s, e, l, ok}); },
                [](DragConnectDot* s, DragConnectDot* e) {
                    return s->GetNode()->GetComponent<KeyPanel>()->key == e->GetNode()->GetComponent<KeyPanel>()->key;
                });
        }
        engine.Step();
    }
    // The component's callbacks write into this board's lists, so the scene goes while they still
    // exist.
    ~ConnectBoard() { DestroyScene(); }

    DragConnectDot* Dot(const std::string& name, glm::vec2 at, int key) {
        Platform::Node* node = shipped.Place("Common/DragConnect/DragConnectDot", at);
        node->SetName(name);
        // The panel sits on the dot's own node, because the untyped matching function looks for it
        // there and does not check that it was found.
        node->AddComponent<KeyPanel>()->key = key;
        return node->GetComponent<DragConnectDot>();
    }
    static glm::vec2 Of(DragConnectDot* dot) { return Screen(At(dot->GetNode())); }

    // Finger down at `from`, then through the points one frame each; the finger stays down.
    void Stroke(glm::vec2 from, std::vector<glm::vec2> through) {
        Press(Screen(from));
        engine.Step();
        for (glm::vec2 p : through) {
            MoveTo(Screen(p));
            engine.Step();
        }
    }
    void Lift(glm::vec2 at) {
        Release(Screen(at));
        engine.Step(2);
    }
    // Live copies of the line template (the template itself stays inactive).
    int LiveLines() const {
        int n = 0;
        // The search takes inactive nodes too, so the template is found but adds 0; only active
        // copies add 1.
        for (auto* line : connect->GetNode()->GetComponentsInChildren<DragConnectComponentLine>(true)) n += line->GetNode()->ActiveSelf();
        return n;
    }

    WidgetTest::AreaHost host;
    WidgetTest::ShippedWidgets shipped;
    DragConnectComponent* connect = nullptr;
    DragConnectDot *a = nullptr, *b = nullptr, *A = nullptr, *B = nullptr;
    std::vector<DragConnectDot*> begun;
    std::vector<Hit> hits;
    std::vector<KeyPanel*> begunPanels;
    struct PanelHit {
        KeyPanel* start;
        KeyPanel* end;
        bool isCorrect;
    };
    std::vector<PanelHit> panelHits;
};

TEST(DragConnectComponent, ARightPairKeepsItsLineBetweenTheDotsAndBothDotsGoDead) {
    ConnectBoard board;
    // The second point, (3.9, 2.1), arrives on A and is judged; the third, (4.1, 1.9), is still on
    // it and must not be judged again.
    board.Stroke({-4, 2}, {{0, 2}, {3.9f, 2.1f}, {4.1f, 1.9f}});
    ASSERT_EQ(board.begun.size(), 1u);
    EXPECT_EQ(board.begun[0], board.a);
    ASSERT_EQ(board.hits.size(), 1u) << "judged once on arrival";
    EXPECT_EQ(board.hits[0].start, board.a);
    EXPECT_EQ(board.hits[0].end, board.A);
    EXPECT_TRUE(board.hits[0].isCorrect);
    DragConnectComponentLine* kept = board.hits[0].line;
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(board.connect->IsStartedTouch()) << "a right hit ends the drag";
    board.Lift({4.1f, 1.9f});

    // The kept line must no longer be the current one, or the next stroke would work on it.
    ASSERT_NE(board.connect->CurrentLine(), kept);
    EXPECT_EQ(board.LiveLines(), 1) << "the right line stays after the lift";
    EXPECT_EQ(kept->StartPosition(), glm::vec3(-4, 2, 0));
    EXPECT_EQ(kept->EndPosition(), glm::vec3(4, 2, 0)) << "snapped onto the partner's centre";

    // From a to B, then from A to a: both dots of the finished pair get a press of their own, and
    // neither may begin a line.
    board.Stroke({-4, 2}, {{0, 0}, {4, -2}});
    board.Lift({4, -2});
    board.Stroke({4, 2}, {{0, 0}, {-4, 2}});
    board.Lift({-4, 2});
    EXPECT_EQ(board.begun.size(), 1u) << "neither dot of the right pair starts a line again";
    EXPECT_EQ(board.hits.size(), 1u);
    EXPECT_EQ(board.LiveLines(), 1);
}

TEST(DragConnectComponent, TheLineAfterARightPairIsJudgedOnItsFirstArrival) {
    ConnectBoard board;
    // The first stroke ends on A without the finger leaving it for empty space, so whatever the
    // component remembers of that arrival must not swallow the next one, on B.
    board.Stroke({-4, 2}, {{4, 2}});
    board.Lift({4, 2});
    // Straight onto the partner in one move: no move over empty space in between.
    board.Stroke({-4, -2}, {{4, -2}});
    ASSERT_EQ(board.hits.size(), 2u);
    EXPECT_EQ(board.hits[1].end, board.B);
    EXPECT_TRUE(board.hits[1].isCorrect);
    board.Lift({4, -2});
    EXPECT_EQ(board.LiveLines(), 2);
}

TEST(DragConnectComponent, AWrongPairIsReportedOncePerArrivalAndItsLineGoesOnTheLift) {
    ConnectBoard board;
    // (4, -2) arrives on B and gives the one hit. The next two points are 0.1 off its centre on
    // both axes, so the finger is still on the dot and the line's end stays at (4, -2).
    board.Stroke({-4, 2}, {{0, 0}, {4, -2}, {4.1f, -2.1f}, {3.9f, -1.9f}});
    ASSERT_EQ(board.hits.size(), 1u) << "staying on the dot does not judge again";
    EXPECT_FALSE(board.hits[0].isCorrect);
    EXPECT_EQ(board.hits[0].end, board.B);
    EXPECT_EQ(board.connect->CurrentLine()->EndPosition(), glm::vec3(4, -2, 0)) << "the line hangs on the wrong dot";
    EXPECT_TRUE(board.connect->IsStartedTouch());

    MoveTo(DragBoard::Screen({2, -1}));
    board.engine.Step();
    const glm::vec3 end = board.connect->CurrentLine()->EndPosition();
    EXPECT_NEAR(end.x, 2.0f, 1e-4f) << "off the dot the line follows the finger";
    EXPECT_NEAR(end.y, -1.0f, 1e-4f);
    MoveTo(DragBoard::Screen({4, -2}));
    board.engine.Step();
    EXPECT_EQ(board.hits.size(), 2u) << "coming back is a new arrival";

    board.Lift({4, -2});
    EXPECT_FALSE(board.connect->IsStartedTouch());
    EXPECT_EQ(board.LiveLines(), 0) << "the wrong line is removed";

    board.Stroke({-4, 2}, {{0, 2}, {4, 2}});
    ASSERT_EQ(board.hits.size(), 3u);
    EXPECT_TRUE(board.hits[2].isCorrect) << "the dots of a wrong pair still take touches";
}

TEST(DragConnectComponent, StartsOnlyOnAStartDotAndNeverJudgesTheStartDotItself) {
    ConnectBoard board;
    // Without this component A can still end a line but not begin one.
    Platform::DestroyImmediate(board.A->GetNode()->GetComponent<DragConnectDotBegin>());
    board.engine.Step();

    board.Stroke({0, 0}, {{4, 2}});
    board.Lift({4, 2});
    board.Stroke({4, 2}, {{0, 2}, {-4, 2}});
    board.Lift({-4, 2});
    EXPECT_TRUE(board.begun.empty()) << "empty space and an end-only dot start nothing";
    EXPECT_EQ(board.LiveLines(), 0);

    // The points lie within 0.1 of a's centre on each axis, so a line begins but the finger
    // reaches no other dot.
    board.Stroke({-4, 2}, {{-3.9f, 2.1f}, {-4, 1.9f}});
    EXPECT_EQ(board.begun.size(), 1u);
    EXPECT_TRUE(board.hits.empty()) << "a line back onto its own start dot judges nothing";
    board.Lift({-4, 1.9f});
    EXPECT_EQ(board.LiveLines(), 0) << "an unfinished line is removed";
}

TEST(DragConnectComponent, IgnoresTouchesWhileBlockedOverTheHeaderOrOutsideTheWorkArea) {
    ConnectBoard board;
    {
        auto block = TapBlocker::Block("test");
        // A stroke from a to A would be a right pair; here the block must keep it from beginning.
        board.Stroke({-4, 2}, {{4, 2}});
        board.Lift({4, 2});
    }
    EXPECT_TRUE(board.begun.empty()) << "blocked";

    // A start dot whose centre lies outside the work area: the finger there does not count.
    DragConnectDot* outside = board.Dot("outside", {-8.5f, 0}, 1);
    board.engine.Step();
    // The area is 16 wide, so its left edge is at x = -8 and this press is half a unit beyond it.
    board.Stroke({-8.5f, 0}, {{4, 2}});
    board.Lift({4, 2});
    EXPECT_TRUE(board.begun.empty()) << "outside the work area";

    // The header sits on the interface layer over dot a.
    Platform::Node* eventSystem = Platform::EventSystem::current()->GetNode();
    auto* input = eventSystem->AddComponent<CustomStandaloneInputModule>();
    auto* workInput = eventSystem->AddComponent<WorkInputModule>();
    // Joins the pieces the header check goes through: host hands out the work module, which refers
    // to the input module.
    workInput->m_eventSystem = input;
    board.host.inputModule = workInput;
    // The header covers x -5 to -3 and y 1 to 3. Dot a beneath it lies inside the work area and
    // can start a line, so the header is what has to stop this stroke.
    Platform::Node* header = board.Box("Header", {-4, 2}, {2, 2});
    header->SetLayer(Layers::UI().Index());
    header->AddComponent<Platform::SpriteRenderer>()->SetSortingOrder(100);
    board.engine.Step();
    board.Stroke({-4, 2}, {{4, 2}});
    board.Lift({4, 2});
    EXPECT_TRUE(board.begun.empty()) << "over the header";
    EXPECT_TRUE(board.hits.empty());
    (void)outside;
}

TEST(DragConnectComponent, TypedSetupAsksThePanelWhereTheLineStarted) {
    ConnectBoard board(true);
    // Both strokes start on B, key 2: a has key 1 and is refused, b has key 2 and fits. The
    // refused stroke leaves B able to start the second one.
    board.Stroke({4, -2}, {{0, 0}, {-4, 2}});
    board.Lift({-4, 2});
    board.Stroke({4, -2}, {{0, 0}, {-4, -2}});
    board.Lift({-4, -2});

    auto* panelB = board.B->GetNode()->GetComponent<KeyPanel>();
    auto* panela = board.a->GetNode()->GetComponent<KeyPanel>();
    auto* panelb = board.b->GetNode()->GetComponent<KeyPanel>();
    ASSERT_EQ(board.begunPanels.size(), 2u);
    EXPECT_EQ(board.begunPanels[0], panelB);
    EXPECT_EQ(panelB->asked, (std::vector<KeyPanel*>{panela, panelb})) << "only the start side is asked";
    EXPECT_TRUE(panela->asked.empty());
    ASSERT_EQ(board.panelHits.size(), 2u);
    EXPECT_FALSE(board.panelHits[0].isCorrect);
    EXPECT_TRUE(board.panelHits[1].isCorrect);
    EXPECT_EQ(board.panelHits[1].end, panelb);
}

}  // namespace
}  // namespace MyProject
