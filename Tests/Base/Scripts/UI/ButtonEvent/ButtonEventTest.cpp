/*
 * Drives a button through simulated touches, direct clicks and the back key, and checks which
 * callbacks it raises and when. The fixture builds an engine, an event system and a canvas, and
 * Record routes the button's callbacks into a shared log and a list of hold times. Step advances
 * the fixture's frame counter along with the engine, so log entries can name the frame in which
 * they were raised. Tests queue input first and then step, since touches take effect while a frame
 * runs; Click acts at once.
 */
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"

namespace MyProject {
namespace {

using Platform::Node;
namespace UITestInput = Platform::UITestInput;

// A screen canvas with one 100x100 button named "Button" in the lower left and every callback recorded.
class ButtonEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size is set before the canvas exists, so the canvas is built for 400 x 300
        // and positions in the tests can rely on it.
        Platform::Screen::SetSize(400, 300);
        engine = std::make_unique<Platform::Engine>();
        Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::GraphicRaycaster>();
        button = MakeButton("Button", 0);
    }
    void TearDown() override {
        // Time scale and screen size are global and would otherwise carry over into later tests.
        Platform::Time::SetTimeScale(1.0f);
        engine.reset();
        Platform::Screen::ResetSize();
    }
    ButtonEvent* MakeButton(const char* name, float x, Node* parent = nullptr) {
        Node* node = Node::Create(name, parent ? parent : canvas);
        auto* rt = node->AddComponent<Platform::RectTransform>();
        // With anchors and pivot in the lower left corner, x is the button's left edge: a button
        // at 120 covers 120 to 220 and leaves the first one, 0 to 100, free.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition({x, 0});
        node->AddComponent<Platform::UI::Image>();
        return node->AddComponent<ButtonEvent>();
    }
    void Record(ButtonEvent* b) {
        b->SetOnClick([this] { log.push_back("click"); });
        b->SetOnLongPressing([this](float t) { holding.push_back(t); });
        // The frame number is stored with the entry, so a test can check when the long press began
        // as well as how often it was raised.
        b->SetOnLongPressed([this] { log.push_back("long@" + std::to_string(frame)); });
        b->SetOnCancelLongPress([this] { log.push_back("cancel"); });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before the engine runs, so callbacks of the first step log frame 1.
            ++frame;
            engine->Step();
        }
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
    int LongPresses() const {
        // Matches by prefix because each entry ends in its own frame number.
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("long@", 0) == 0; }));
    }

    std::unique_ptr<Platform::Engine> engine;
    Node* canvas = nullptr;
    ButtonEvent* button = nullptr;
    std::vector<std::string> log;
    std::vector<float> holding;
    int frame = 0;
};

TEST_F(ButtonEventTest, TapClicksUnlessTapsAreBlocked) {
    Record(button);
    UITestInput::Tap("Button");
    Step();
    EXPECT_EQ(Count("click"), 1);
    EXPECT_GE(Count("cancel"), 1) << "every release ends the press";

    // Cleared so the counts below belong to the blocked tap. Its release still raises the cancel
    // callback, although the click is dropped.
    log.clear();
    auto block = TapBlocker::Block("test");
    UITestInput::Tap("Button");
    Step();
    EXPECT_EQ(Count("click"), 0);
    EXPECT_GE(Count("cancel"), 1);
    block->Dispose();
    UITestInput::Tap("Button");
    Step();
    EXPECT_EQ(Count("click"), 1);
}

TEST_F(ButtonEventTest, LongPressFiresFromTheSixtiethFrameUntilRelease) {
    Record(button);
    UITestInput::Hold(UITestInput::Find("Button"), 90);
    // One frame short of the 60 that make a long press.
    Step(59);
    EXPECT_EQ(LongPresses(), 0);
    Step();
    ASSERT_EQ(LongPresses(), 1) << "one second of frames";
    EXPECT_EQ(log.back(), "long@60");
    Step(29);
    // Frames 60 to 89 give 30 calls.
    EXPECT_EQ(LongPresses(), 30) << "raised every frame while held";
    for (size_t i = 1; i < holding.size(); ++i) EXPECT_GT(holding[i], holding[i - 1]);
    // The reported time is the length of the hold in seconds: after 89 frames at 60 per second,
    // about 1.483.
    EXPECT_NEAR(holding.back(), 89.0f / 60.0f, 1e-3f);
    Step(2);  // the 90th held frame, then the release
    // Frame 90 adds the last call. The release frame adds none, neither here nor to the 90 hold
    // times.
    EXPECT_EQ(LongPresses(), 31) << "release ends it";
    EXPECT_EQ(holding.size(), 90u);
    EXPECT_EQ(Count("click"), 1) << "a long press does not suppress the click";
    EXPECT_GE(Count("cancel"), 1);
    EXPECT_EQ(button->LongPressTime(), 0.0f);
}

TEST_F(ButtonEventTest, HoldIsTimedWhileBlockedButNotUnderAZeroTimeScale) {
    Record(button);
    auto block = TapBlocker::Block("test");
    UITestInput::Hold(UITestInput::Find("Button"), 70);
    // Two frames more than the hold, so the release is covered too and the missing click is due to
    // the block.
    Step(72);
    EXPECT_GT(LongPresses(), 0);
    EXPECT_EQ(Count("click"), 0);
    block->Dispose();

    log.clear();
    Platform::Time::SetTimeScale(0.0f);
    UITestInput::Hold(UITestInput::Find("Button"), 90);
    // Long enough for a long press in frames, but hold time follows the time scale and stays at
    // zero.
    Step(92);
    EXPECT_EQ(LongPresses(), 0);
}

TEST_F(ButtonEventTest, SlidingOffEndsThePressForGood) {
    Record(button);
    glm::vec2 centre = UITestInput::ScreenPosition(UITestInput::Find("Button"));
    UITestInput::Press(centre);
    Step(30);
    EXPECT_TRUE(button->IsDown());
    // The button is 100 wide, so 200 to the right of its centre is well outside it.
    UITestInput::MoveTo(centre + glm::vec2(200, 0));
    Step();
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(Count("cancel"), 1);
    UITestInput::MoveTo(centre);
    // Had the hold resumed at its earlier 30 frames, 40 more would pass the 60 needed for a long
    // press.
    Step(40);
    EXPECT_EQ(LongPresses(), 0) << "sliding back does not resume";
    UITestInput::Release(centre);
    Step();
}

TEST_F(ButtonEventTest, DisablingTheNodeResetsThePressSilently) {
    Record(button);
    UITestInput::Press(UITestInput::ScreenPosition(UITestInput::Find("Button")));
    Step(10);
    // No step follows: the state must be reset by the disable itself, and without the cancel
    // callback that a release or sliding off raises.
    button->GetNode()->SetActive(false);
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(button->LongPressTime(), 0.0f);
    EXPECT_EQ(Count("cancel"), 0);
}

TEST_F(ButtonEventTest, ClickAsyncReplacesTheActionAndLeavesNone) {
    Record(button);
    // Waiting takes over the single click slot. The recorded action is lost, and after the awaited
    // click the slot stays empty.
    auto task = button->OnClickAsync();
    UITestInput::Tap("Button");
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Count("click"), 0) << "the earlier action was dropped";
    UITestInput::Tap("Button");
    Step();
    EXPECT_EQ(Count("click"), 0) << "no click action afterwards";
}

TEST_F(ButtonEventTest, ClickAsyncEndsCancelledWhenTheButtonIsDestroyed) {
    auto task = button->OnClickAsync();
    bool cancelled = false;
    // The coroutine has no captures and takes its data as parameters, because the lambda object is
    // gone after this statement while the coroutine still waits. The references stay valid, as
    // both locals live until the end of the test.
    [](Platform::Task<void>& t, bool& c) -> Platform::Task<void> {
        try {
            co_await t;
        } catch (const Platform::OperationCanceledException&) {
            c = true;
        }
    }(task, cancelled).Forget();
    // The wait must end by exception; otherwise the coroutine would stay suspended and the flag
    // false.
    Platform::Destroy(button->GetNode());
    Step();
    EXPECT_TRUE(cancelled);
}

TEST_F(ButtonEventTest, ProgrammaticClickHonoursTapReceivingAndBlocks) {
    Record(button);
    // The result tells whether the button could receive the press, not whether the click action
    // ran.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(Count("click"), 1);
    {
        auto block = TapBlocker::Block("test");
        EXPECT_TRUE(button->Click()) << "pressed, but the click is dropped";
        EXPECT_EQ(Count("click"), 1);
    }
    {
        auto scope = button->DisableRaycastTargetScope();
        EXPECT_FALSE(button->Click());
        // Opened while the graphic is already off, so it has nothing to restore. Disposing it must
        // not switch the graphic on under the outer scope.
        auto again = button->DisableRaycastTargetScope();
        again->Dispose();
        EXPECT_FALSE(button->Click()) << "a scope over an already-off graphic restores nothing";
        scope->Dispose();
    }
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(Count("click"), 2);

    auto* collider = button->GetNode()->AddComponent<Platform::BoxCollider2D>();
    // This button stands outside the canvas and has no graphic; its collider decides whether it
    // can be pressed.
    ButtonEvent* world = Node::Create("World")->AddComponent<ButtonEvent>();
    world->SetOnClick([this] { log.push_back("world"); });
    world->GetNode()->AddComponent<Platform::BoxCollider2D>();
    {
        auto scope = world->DisableCollider2DScope();
        EXPECT_FALSE(world->Click());
        scope->Dispose();
    }
    EXPECT_TRUE(world->Click());
    EXPECT_EQ(Count("world"), 1);
    (void)collider;
}

TEST_F(ButtonEventTest, BackKeyPressesTheNewestRegisteredButton) {
    ButtonEvent* dialogClose = MakeButton("Close", 200);
    Record(button);
    dialogClose->SetOnClick([this] { log.push_back("close"); });
    auto screenEntry = AndroidBackKey::Add(button, button);
    // Registered last, so it takes the key ahead of the screen's button.
    auto dialogEntry = AndroidBackKey::Add(dialogClose, dialogClose);
    UITestInput::PressKey(Platform::KeyCode::Escape);
    Step();
    // The back key is handled by this explicit call, after a frame has taken in the key press.
    AndroidBackKey::Update();
    EXPECT_EQ(Count("close"), 1);
    EXPECT_EQ(Count("click"), 0);
}

TEST_F(ButtonEventTest, ListWiringPassesEachButtonItsIndex) {
    ButtonEvent* second = MakeButton("Second", 120);
    Node* panel = Node::Create("Panel", canvas);
    auto* panelRect = panel->AddComponent<Platform::RectTransform>();
    ButtonEvent* hidden = MakeButton("Hidden", 240, panel);
    hidden->GetNode()->SetActive(false);
    std::vector<int> got;
    ButtonEventExtensionMethods::SetOnClick(std::vector<ButtonEvent*>{button, second}, [&](int i) { got.push_back(i); });
    second->Click();
    button->Click();
    // The index is the button's place in the list, so clicking the second button first gives 1 and
    // then 0.
    EXPECT_EQ(got, (std::vector<int>{1, 0}));

    got.clear();
    // Wired while the hidden button is inactive. It is activated afterwards just so that it can be
    // clicked.
    ButtonEventExtensionMethods::SetOnClick2All(panelRect, [&] { got.push_back(9); });
    hidden->GetNode()->SetActive(true);
    hidden->Click();
    EXPECT_EQ(got, std::vector<int>{9}) << "buttons on inactive nodes are wired too";
}

}  // namespace
}  // namespace MyProject
