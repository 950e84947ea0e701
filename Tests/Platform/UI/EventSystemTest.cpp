/*
 * Drives the event system with scripted touches, mouse moves and drags, and checks which nodes
 * hear which events and in what order. A test lays out rects on a canvas, queues input through
 * UITestInput, then calls engine().Step(), and only that step turns the queued input into events.
 * Recorder and DragRecorder sit on the nodes and keep what reaches them, so the expectations read
 * their logs and counters afterwards. Positions are screen pixels with y running up from the
 * lower-left corner. Logs keep growing through a test unless it clears them, so the order of the
 * checks matters.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/DrawList.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ExecuteEvents.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/SelectionKeeper.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

// Writes down every event it receives, with the pointer's delta for drags.
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IDropHandler,
                       public ISelectHandler,
                       public IDeselectHandler {
public:
    // Kept in order of arrival, since several tests compare the whole list and not just its
    // contents.
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    // The count is part of the entry: a single click logs "click1", the second of a quick pair
    // "click2", and event data built by hand with no press behind it "click0".
    void OnPointerClick(PointerEventData& e) override { log.push_back("click" + std::to_string(e.clickCount)); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnDrop(PointerEventData&) override { log.push_back("drop"); }
    void OnSelect(BaseEventData&) override { log.push_back("select"); }
    void OnDeselect(BaseEventData&) override { log.push_back("deselect"); }
    // Matches a whole entry, so Got("click1") stays false when only "click2" was logged.
    bool Got(const std::string& e) const { return std::find(log.begin(), log.end(), e) != log.end(); }
};

// Takes drags but no presses or clicks. Put on a parent, it lets a Recorder on the child get the
// press while the drag climbs past the child to the parent.
class DragRecorder final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    int begins = 0, drags = 0, ends = 0;
    // Sum of the deltas, which must come to the whole way the pointer went, however many moves it
    // was cut into.
    glm::vec2 total{0.0f};
    glm::vec2 lastPress{0.0f};
    void OnBeginDrag(PointerEventData& e) override {
        ++begins;
        lastPress = e.pressPosition;
    }
    // The dragging flag is checked inside the callback because it has to be set while the event is
    // being delivered.
    void OnDrag(PointerEventData& e) override {
        ++drags;
        total += e.delta;
        EXPECT_TRUE(e.dragging);
    }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

class Events : public UIEngine {
protected:
    // This override hides the base fixture's SetUp, so the base has to be called by name, and
    // first, before anything is made in the engine.
    void SetUp() override {
        UIEngine::SetUp();
        es = MakeEventSystem();
        canvas = MakeCanvas();
    }
    // Without a parent the node goes straight onto the fixture's canvas. The Image gives the
    // pointer something to hit and the Recorder on the same node hears the result. Among siblings,
    // a target made later lies over those made earlier.
    Recorder* Target(const char* name, float x, float y, float w, float h, Node* parent = nullptr) {
        UI::Image* image = MakeImage(name, parent ? parent : canvas->GetNode(), x, y, w, h);
        return image->GetNode()->AddComponent<Recorder>();
    }
    EventSystem* es = nullptr;
    // A plain pointer that goes stale once a test destroys the canvas or unloads its scene. From
    // then on Target needs an explicit parent.
    Canvas* canvas = nullptr;
};

// Back covers 50 to 150 and Front 100 to 200 on both axes, so (125, 125) lies in both and Front,
// made later, is on top.
TEST_F(Events, ClickReachesTheTopMostTargetOnly) {
    Recorder* back = Target("Back", 50, 50, 100, 100);
    Recorder* front = Target("Front", 100, 100, 100, 100);
    UITestInput::TapAt({125, 125});
    engine().Step();
    EXPECT_TRUE(front->Got("down"));
    EXPECT_TRUE(front->Got("up"));
    EXPECT_TRUE(front->Got("click1"));
    EXPECT_TRUE(back->log.empty());

    // (60, 60) is left of and below Front's corner at 100, so only Back is there to be hit.
    UITestInput::TapAt({60, 60});
    engine().Step();
    EXPECT_TRUE(back->Got("click1"));
}

// Label has an image but no handler: it takes the hit, and the events climb to Panel. The full log
// also pins the order, with the enter before the press and the exit once the finger is gone.
TEST_F(Events, ClickGoesToTheNearestHandlerAbove) {
    Recorder* panel = Target("Panel", 0, 0, 300, 300);
    MakeImage("Label", panel->GetNode(), 10, 10, 50, 50);
    UITestInput::Tap("Label");
    engine().Step();
    EXPECT_EQ(panel->log, (std::vector<std::string>{"enter", "down", "up", "click1", "exit"}));
}

// The second argument is the pointer's id and the third a delay in frames. The press lands in the
// first frame and the move and release in the second, which is why two steps are run.
TEST_F(Events, PressOnOneAndReleaseOnAnotherIsNoClick) {
    Recorder* a = Target("A", 0, 0, 100, 100);
    Recorder* b = Target("B", 200, 0, 100, 100);
    UITestInput::Press({50, 50});
    UITestInput::MoveTo({250, 50}, 0, 1);
    UITestInput::Release({250, 50}, 0, 1);
    engine().Step(2);
    EXPECT_TRUE(a->Got("down"));
    EXPECT_TRUE(a->Got("up")) << "the release goes to what took the press";
    EXPECT_FALSE(a->Got("click1"));
    EXPECT_FALSE(b->Got("click1"));
    EXPECT_FALSE(b->Got("up"));
    // A drop belongs to a drag, and nothing from A upwards handles drags, so the 200 pixel move
    // never became one.
    EXPECT_TRUE(b->Got("drop") == false);
}

// The path is given from the item's centre, (150, 150), to 100 right and 40 down in 5 moves, so
// each delta is (20, -8). Item has no drag handler and the drag goes to List, its parent.
TEST_F(Events, DragSendsBeginDragAndEndWithDeltas) {
    Node* list = MakeRect("List", canvas->GetNode(), 0, 0, 400, 300);
    auto* drag = list->AddComponent<DragRecorder>();
    Recorder* item = Target("Item", 100, 100, 100, 100, list);
    UITestInput::Drag(item->GetNode(), {0, 0}, {100, -40}, 5);
    // A drag of n moves is played over n + 1 frames, here 6; the other drag tests step by the same
    // rule.
    engine().Step(6);
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->drags, 5);
    EXPECT_EQ(drag->ends, 1);
    EXPECT_NEAR(drag->total.x, 100, 1e-3);
    EXPECT_NEAR(drag->total.y, -40, 1e-3);
    EXPECT_EQ(drag->lastPress, glm::vec2(150, 150));
    // The drag handler took the drag: the item's press ended without a click.
    EXPECT_TRUE(item->Got("down"));
    EXPECT_TRUE(item->Got("up"));
    EXPECT_FALSE(item->Got("click1"));
}

// Three moves of (2, 2) end about 8.5 pixels from the press. That is within the default threshold,
// so it stays a click, but beyond the 5 set further down, so the same motion then becomes a drag.
TEST_F(Events, MovesWithinTheDragThresholdStillClick) {
    Node* list = MakeRect("List", canvas->GetNode(), 0, 0, 400, 300);
    auto* drag = list->AddComponent<DragRecorder>();
    Recorder* item = Target("Item", 100, 100, 100, 100, list);
    UITestInput::Drag(item->GetNode(), {0, 0}, {6, 6}, 3);
    engine().Step(4);
    EXPECT_EQ(drag->begins, 0);
    EXPECT_TRUE(item->Got("click1"));

    es->SetPixelDragThreshold(5);
    // Clears the click of the first half, which would otherwise make the last check fail. The drag
    // counters need no reset, as the first motion left begins at 0.
    item->log.clear();
    UITestInput::Drag(item->GetNode(), {0, 0}, {6, 6}, 3);
    engine().Step(4);
    EXPECT_EQ(drag->begins, 1);
    EXPECT_FALSE(item->Got("click1"));
}

// The drop goes to what lies under the pointer at the release, not to the dragged card.
// DragRecorder only counts and does not move Card, so nothing covers Slot when the pointer gets
// there.
TEST_F(Events, DropReachesWhatIsUnderTheReleasedDrag) {
    Node* card = MakeImage("Card", canvas->GetNode(), 0, 0, 50, 50)->GetNode();
    card->AddComponent<DragRecorder>();
    Recorder* slot = Target("Slot", 300, 200, 50, 50);
    UITestInput::DragTo(card, slot->GetNode(), 4);
    engine().Step(5);
    EXPECT_TRUE(slot->Got("drop"));
}

// Each case takes Front out of the pointer's way by another means and expects the tap to reach
// Back, which lies beneath it at the same point.
TEST_F(Events, PointersPassThroughWhatDoesNotTakeRaycasts) {
    struct Case {
        const char* label;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*setup)(Node* front);
    };
    const Case cases[] = {
        {"raycastTarget off", [](Node* f) { f->GetComponent<UI::Image>()->SetRaycastTarget(false); }},
        {"group does not block", [](Node* f) { f->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"parent group does not block", [](Node* f) { f->Parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"node inactive", [](Node* f) { f->SetActive(false); }},
        {"graphic disabled", [](Node* f) { f->GetComponent<UI::Image>()->SetEnabled(false); }},
        {"outside its rect mask", [](Node* f) {
             // Holder shrinks from 400x300 to 10x10, so the tap at (150, 150) falls outside the
             // mask although Front's own rect still has its full size.
             f->Parent()->AddComponent<RectMask2D>();
             f->Parent()->Rect()->SetSizeDelta({10, 10});
         }},
    };
    for (const Case& c : cases) {
        Recorder* back = Target("Back", 50, 50, 200, 200);
        // Front gets a parent of its own, so that the cases which change the parent leave Back, a
        // child of the canvas, as it is.
        Node* holder = MakeRect("Holder", canvas->GetNode(), 0, 0, 400, 300);
        Recorder* front = Target("Front", 100, 100, 100, 100, holder);
        c.setup(front->GetNode());
        UITestInput::TapAt({150, 150});
        engine().Step();
        EXPECT_TRUE(back->Got("click1")) << c.label;
        EXPECT_FALSE(front->Got("click1")) << c.label;
        // Removed at once, so that the next case's tap cannot land on leftovers. Front goes with
        // Holder.
        DestroyImmediate(back->GetNode());
        DestroyImmediate(holder);
    }
}

// Outer's group alone would let the tap through to Back, as the parent group case above shows.
// Inner's group cuts that inheritance, so its own setting, which blocks, decides for Front.
TEST_F(Events, GroupThatIgnoresParentsBlocksAgain) {
    Recorder* back = Target("Back", 0, 0, 400, 300);
    Node* outer = MakeRect("Outer", canvas->GetNode(), 0, 0, 400, 300);
    outer->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Node* inner = MakeRect("Inner", outer, 0, 0, 400, 300);
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Recorder* front = Target("Front", 100, 100, 100, 100, inner);
    UITestInput::TapAt({150, 150});
    engine().Step();
    EXPECT_TRUE(front->Got("click1"));
    EXPECT_FALSE(back->Got("click1"));
}

// The image spans x 100 to 300 and its two texels take half each. The tap at 150 meets alpha 255,
// the one at 250 meets 20 / 255, about 0.08, which is under the 0.5 threshold and falls through to
// Back.
TEST_F(Events, AlphaThresholdLetsTransparentTexelsThrough) {
    Recorder* back = Target("Back", 0, 0, 400, 300);
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel32(0, 0, Color32(255, 255, 255, 255));
    tex->SetPixel32(1, 0, Color32(255, 255, 255, 20));
    tex->Apply();
    UI::Image* half = MakeImage("Half", canvas->GetNode(), 100, 100, 200, 100);
    half->SetSprite(Sprite::Create(tex));
    half->SetAlphaHitTestMinimumThreshold(0.5f);
    auto* front = half->GetNode()->AddComponent<Recorder>();
    UITestInput::TapAt({150, 150});
    // A second pointer id keeps the two taps apart though they share a frame.
    UITestInput::TapAt({250, 150}, 1);
    engine().Step();
    EXPECT_TRUE(front->Got("click1"));
    EXPECT_TRUE(back->Got("click1"));
}

// Low and High cover the same pixels on two canvases, so the sorting order alone decides: 3 puts
// High above the fixture's canvas, -1 puts it below.
TEST_F(Events, OverlayCanvasesSortBySortingOrder) {
    Canvas* top = MakeCanvas("Top", 3);
    Recorder* low = Target("Low", 0, 0, 200, 200);
    UI::Image* image = MakeImage("High", top->GetNode(), 0, 0, 200, 200);
    Recorder* high = image->GetNode()->AddComponent<Recorder>();
    UITestInput::TapAt({100, 100});
    engine().Step();
    EXPECT_TRUE(high->Got("click1"));
    EXPECT_FALSE(low->Got("click1"));

    top->SetSortingOrder(-1);
    UITestInput::TapAt({100, 100});
    engine().Step();
    // Low had no click after the first tap, so this one can only come from the second.
    EXPECT_TRUE(low->Got("click1"));
}

// A mouse hovers without a press. (10, 10) is over Parent alone, (60, 60) over Child, which spans
// 50 to 100, and (300, 250) over neither, so the last move leaves both.
TEST_F(Events, EnterAndExitFollowTheMouseAcrossParentAndChild) {
    Recorder* parent = Target("Parent", 0, 0, 200, 200);
    Recorder* child = Target("Child", 50, 50, 50, 50, parent->GetNode());
    UITestInput::MoveTo({10, 10}, kMousePointerId);
    engine().Step();
    UITestInput::MoveTo({60, 60}, kMousePointerId);
    engine().Step();
    // Moving onto a child is no exit from its parent.
    EXPECT_EQ(parent->log, (std::vector<std::string>{"enter"}));
    EXPECT_EQ(child->log, (std::vector<std::string>{"enter"}));
    EXPECT_TRUE(es->IsPointerOverGameObject(kMousePointerId));
    UITestInput::MoveTo({300, 250}, kMousePointerId);
    engine().Step();
    EXPECT_EQ(parent->log, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(child->log, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(es->IsPointerOverGameObject(kMousePointerId));
}

// Both fingers are down in the same frame. Lifting finger 0 must drop its data and click A while
// finger 1 keeps its own press on B.
TEST_F(Events, FingersAreTrackedApartAndForgottenWhenLifted) {
    Recorder* a = Target("A", 0, 0, 100, 100);
    Recorder* b = Target("B", 200, 0, 100, 100);
    UITestInput::Press({50, 50}, 0);
    UITestInput::Press({250, 50}, 1);
    engine().Step();
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_TRUE(es->IsPointerOverGameObject(1));
    // Fatal on purpose, because the next line follows this pointer.
    ASSERT_NE(es->GetPointerEventData(1), nullptr);
    EXPECT_EQ(es->GetPointerEventData(1)->pointerCurrentRaycast.node.Get(), b->GetNode());
    UITestInput::Release({50, 50}, 0);
    engine().Step();
    EXPECT_TRUE(a->Got("click1"));
    EXPECT_FALSE(b->Got("up"));
    EXPECT_EQ(es->GetPointerEventData(0), nullptr);
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    UITestInput::Release({250, 50}, 1);
    engine().Step();
    EXPECT_TRUE(b->Got("click1"));
}

// The taps log "click1", "click2" and "click1": the second follows a frame after the first, and
// the third comes after a gap of 30 frames, long enough for the count to start again.
TEST_F(Events, QuickSecondTapCountsAsADoubleClick) {
    Recorder* a = Target("A", 0, 0, 100, 100);
    UITestInput::TapAt({50, 50});
    engine().Step();
    UITestInput::TapAt({50, 50});
    engine().Step();
    engine().Step(30);
    UITestInput::TapAt({50, 50});
    engine().Step();
    EXPECT_TRUE(a->Got("click2"));
    EXPECT_EQ(std::count(a->log.begin(), a->log.end(), "click1"), 2);
}

// SetSelectedGameObject sends its event right away, so "select" is in the log before any step. The
// tap at (300, 250) hits nothing and that clears the selection.
TEST_F(Events, SelectionMovesAndPressingElsewhereDeselects) {
    Recorder* a = Target("A", 0, 0, 100, 100);
    es->SetSelectedGameObject(a->GetNode());
    EXPECT_EQ(a->log, (std::vector<std::string>{"select"}));
    EXPECT_EQ(es->currentSelectedGameObject(), a->GetNode());
    UITestInput::TapAt({300, 250});
    engine().Step();
    EXPECT_EQ(a->log, (std::vector<std::string>{"select", "deselect"}));
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

// A form's backdrop keeps the field selected; a press anywhere else, a switched-off keeper or a
// keeper's child still deselects.
TEST_F(Events, APressOnASelectionKeeperLeavesTheSelection) {
    Recorder* field = Target("Field", 0, 0, 100, 100);
    UI::Image* backdrop = MakeImage("Backdrop", canvas->GetNode(), 200, 0, 300, 300);
    auto* keeper = backdrop->GetNode()->AddComponent<SelectionKeeper>();
    MakeImage("Child", backdrop->GetNode(), 0, 0, 40, 40);
    // Selects the field afresh before each press, so a press that cleared the selection does not
    // affect the next one. Returns whether the field is still selected afterwards.
    auto pressAt = [&](glm::vec2 at) {
        es->SetSelectedGameObject(field->GetNode());
        UITestInput::TapAt(at);
        engine().Step();
        return es->currentSelectedGameObject() == field->GetNode();
    };
    // The backdrop starts at (200, 0), so its 40x40 child covers x 200 to 240 and (220, 20) is the
    // child's centre.
    const glm::vec2 onBackdrop = {450, 250}, onChild = {220, 20};
    EXPECT_TRUE(pressAt(onBackdrop));
    // Has to be checked before the next press, which does deselect and adds to the same log.
    EXPECT_FALSE(field->Got("deselect"));
    EXPECT_FALSE(pressAt(onChild)) << "only the node hit counts";
    EXPECT_FALSE(pressAt({700, 500})) << "nothing hit";
    keeper->SetEnabled(false);
    EXPECT_FALSE(pressAt(onBackdrop)) << "switched off";
}

// Sends the event straight through ExecuteEvents, without input or a step. The return value is the
// node that handled it, and a disabled handler is passed over, which leaves no one to take the
// second event.
TEST_F(Events, ExecuteHierarchySendsToTheNearestHandler) {
    Recorder* panel = Target("Panel", 0, 0, 300, 300);
    Node* leaf = MakeRect("Leaf", panel->GetNode(), 0, 0, 10, 10);
    PointerEventData data(es);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, data), panel->GetNode());
    EXPECT_EQ(panel->log, (std::vector<std::string>{"click0"}));
    panel->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, data), nullptr);
}

TEST_F(Events, CameraCanvasesAndWorldCollidersAreHitThroughTheCamera) {
    // Leaves the camera canvas as the only one in the scene. The fixture's pointer is stale from
    // here, hence the explicit parent for Button below.
    DestroyImmediate(canvas->GetNode());
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(1.5f);  // 400x300 pixels: 100 per unit
    // Ball has a collider and no graphic, so it is this raycaster that lets pointers find it.
    eye->AddComponent<Physics2DRaycaster>();

    Node* sprite = Node::Create("Ball");
    // One unit right of the centre is 200 + 100 = 300 pixels across and 150 up, the point tapped
    // below.
    sprite->SetLocalPosition({1, 0, 0});
    sprite->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* ball = sprite->AddComponent<Recorder>();

    Canvas* ui = MakeCanvas("CameraCanvas");
    ui->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui->SetWorldCamera(camera);
    // The camera is at z -10, so the canvas plane lies at z -5, between the camera and Ball at z
    // 0.
    ui->SetPlaneDistance(5);
    Recorder* button = Target("Button", 0, 0, 100, 100, ui->GetNode());

    UITestInput::TapAt({300, 150});  // world (1, 0)
    UITestInput::TapAt({50, 50}, 1);
    engine().Step();
    EXPECT_TRUE(ball->Got("click1"));
    EXPECT_TRUE(button->Got("click1"));
    // The way back, from a node to its pixel, has to agree with the points the taps used.
    EXPECT_NEAR(UITestInput::ScreenPosition(button->GetNode()).x, 50, 1e-3);
    EXPECT_NEAR(UITestInput::ScreenPosition(button->GetNode()).y, 50, 1e-3);
    EXPECT_NEAR(UITestInput::ScreenPosition(sprite).x, 300, 1e-3);

    // The canvas lies in front of the world: where both are, the canvas wins.
    ball->log.clear();
    button->log.clear();
    // Puts Ball behind Button's centre: 200 - 150 = 50 across and 150 - 100 = 50 up.
    sprite->SetLocalPosition({-1.5f, -1.0f, 0});
    UITestInput::TapAt({50, 50});
    engine().Step();
    EXPECT_TRUE(button->Got("click1"));
    EXPECT_FALSE(ball->Got("click1"));
}

}  // namespace
}  // namespace UITest

namespace UITest {
namespace {

// A scene built under a cover: it wakes and runs beside the scene on screen, but none of it is drawn or
// takes a touch until it is shown, and showing it unloads the scene it replaces.
TEST_F(Events, AHiddenSceneRunsUnseenAndUntouchedUntilShown) {
    // Showing the new scene unloads the one on screen, and the event system has to outlive it to
    // handle the last tap.
    DontDestroyOnLoad(es->GetNode());
    Recorder* old = Target("Old", 0, 0, 200, 200);
    Recorder* next = nullptr;
    // The builder runs inside LoadScene, which is why next can be checked straight after that
    // call. It captures locals by reference, so it must not run once this test has returned.
    engine().Scenes().Register("Events.Next", [&](Scene&) {
        Canvas* nextCanvas = MakeCanvas("NextCanvas", 10);
        next = MakeImage("New", nextCanvas->GetNode(), 0, 0, 200, 200)->GetNode()->AddComponent<Recorder>();
        // A second canvas, so that the later count of 2 shows both of the scene's canvases being
        // drawn.
        MakeImage("Second", MakeCanvas("SecondCanvas", 11)->GetNode(), 250, 0, 50, 50);
    });
    engine().Scenes().LoadScene("Events.Next", LoadSceneMode::Hidden);
    ASSERT_NE(next, nullptr);
    Scene* hidden = next->GetNode()->GetScene();
    EXPECT_TRUE(hidden->IsHidden());
    EXPECT_TRUE(engine().Scenes().HasHiddenScene());
    EXPECT_EQ(engine().Scenes().GetActiveScene(), hidden) << "what its start makes lands in it";
    EXPECT_TRUE(next->IsActiveAndEnabled()) << "it wakes and runs while hidden";

    // Counts what the overlay canvases would draw. The canvases are updated first, so that the
    // list reflects the scenes as they stand at the call.
    auto drawnItems = [] {
        DrawList list;
        CanvasSystem::Get()->UpdateCanvases();
        CanvasSystem::Get()->CollectOverlay(list);
        return list.Items().size();
    };
    EXPECT_EQ(drawnItems(), 1u) << "only the scene on screen is drawn";
    UITestInput::TapAt({100, 100});
    engine().Step();
    EXPECT_TRUE(old->Got("click1")) << "the scene on screen still takes the touch";
    EXPECT_TRUE(next->log.empty()) << "the hidden scene's image lies on top yet takes nothing";

    engine().Scenes().Show(hidden);
    EXPECT_FALSE(hidden->IsHidden());
    EXPECT_FALSE(engine().Scenes().HasHiddenScene());
    // From here on old and the fixture's canvas are gone with their scene, so nothing below may
    // use them.
    EXPECT_TRUE(IsNull(old)) << "the scene it replaces is unloaded";
    EXPECT_FALSE(IsNull(es)) << "the keep-alive scene stays";
    // The keep-alive scene that holds the event system is not part of this count.
    EXPECT_EQ(engine().Scenes().SceneCount(), 1);
    EXPECT_EQ(drawnItems(), 2u) << "one batch a canvas";
    UITestInput::TapAt({100, 100});
    engine().Step();
    EXPECT_TRUE(next->Got("click1"));
}

}  // namespace
}  // namespace UITest
