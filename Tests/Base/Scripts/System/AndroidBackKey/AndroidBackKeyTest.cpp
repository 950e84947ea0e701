/*
 * Runs a static stack of Back-key entries through real engine frames and checks which entry gets a
 * press, when an entry leaves and which presses are lost. Tests push entries with Add or AddIf,
 * send input through Frame or Back, then compare click counters, the stack's Count and the taken
 * counter. Frame fixes the order of a round: input is queued, the engine steps, and only then does
 * Update poll. The virtual press flag, the CanClick gate and the disable scopes are static as well
 * and are tested through the same poll.
 */
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

// A clickable component that records its clicks and can refuse them.
class FakeButton final : public Platform::Component, public IAndroidBackKeyClickable {
public:
    // Counts before answering, so a refused click shows up in clicks too; the return value tells
    // the stack whether the press was taken.
    bool Click() override {
        ++clicks;
        return accept;
    }
    int clicks = 0;
    bool accept = true;
};

class AndroidBackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs once for each taken press, so a refused or failing click leaves taken unchanged.
        m_clickId = AndroidBackKey::OnClick().Subscribe([this] { ++taken; });
    }
    void TearDown() override {
        // The callback holds a raw pointer to this fixture, so it has to be gone before the
        // fixture is destroyed.
        AndroidBackKey::OnClick().Unsubscribe(m_clickId);
    }

    FakeButton* MakeButton(const char* name) { return Platform::Node::Create(name)->AddComponent<FakeButton>(); }

    // One frame with the Back key (Escape) or another press, then the poll as the global instance runs it.
    void Frame(bool escape = false, int mouseButton = -1) {
        auto& queue = engine.GetSystem<Platform::InputEventQueue>();
        if (escape) {
            Platform::InputEvent e;
            e.type = Platform::InputEvent::Type::KeyDown;
            e.key = Platform::KeyCode::Escape;
            queue.Push(e);
        }
        // The default of -1 sends no pointer event; a number from 0 up is pushed as that button,
        // so Frame(false, 3) presses button 3 without Escape.
        if (mouseButton >= 0) {
            Platform::InputEvent e;
            e.type = Platform::InputEvent::Type::PointerDown;
            e.button = mouseButton;
            queue.Push(e);
        }
        // The step comes after the pushes and before the poll, so that Update looks at the input
        // of this frame.
        engine.Step();
        AndroidBackKey::Update();
    }
    void Back() { Frame(true); }

    Platform::Engine engine;
    int taken = 0;

private:
    uint64_t m_clickId = 0;
};

TEST_F(AndroidBackKeyTest, NewestEntryTakesThePressThenTheOneBelowIsOnTop) {
    FakeButton* scene = MakeButton("scene");
    FakeButton* dialog = MakeButton("dialog");
    auto sceneHandle = AndroidBackKey::Add(scene, scene);
    auto dialogHandle = AndroidBackKey::Add(dialog, dialog);

    // The dialog was added last and is on top: it alone is clicked, and Count goes from 2 to 1.
    Back();
    EXPECT_EQ(dialog->clicks, 1);
    EXPECT_EQ(scene->clicks, 0);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(AndroidBackKey::Count(), 1) << "a taken press removes its entry";

    Back();
    EXPECT_EQ(scene->clicks, 1);
    EXPECT_EQ(AndroidBackKey::Count(), 0);

    Frame();
    EXPECT_EQ(scene->clicks + dialog->clicks, 2) << "no press, no click";
}

TEST_F(AndroidBackKeyTest, MouseBackButtonAndVirtualPressCountAsBack) {
    FakeButton* button = MakeButton("b");
    // Two entries are needed because each taken press removes one. The returned handles are
    // dropped, which does not remove their entries; that takes Dispose.
    AndroidBackKey::Add(button, button);
    AndroidBackKey::Add(button, button);
    Frame(false, 3);
    EXPECT_EQ(button->clicks, 1);
    // The accessor returns a reference to the flag; the poll treats true as one press and sets it
    // back to false.
    AndroidBackKey::IsPressedVirtual() = true;
    Frame();
    EXPECT_EQ(button->clicks, 2);
    EXPECT_FALSE(AndroidBackKey::IsPressedVirtual());
    Frame(false, 1);
    EXPECT_EQ(button->clicks, 2) << "the right button is not Back";
}

TEST_F(AndroidBackKeyTest, RefusedPressKeepsTheEntryAndDoesNotFallThrough) {
    FakeButton* scene = MakeButton("scene");
    FakeButton* dialog = MakeButton("dialog");
    AndroidBackKey::Add(scene, scene);
    AndroidBackKey::Add(dialog, dialog);
    // The refusing dialog is clicked but stays on the stack, and the scene below hears nothing.
    // The second press therefore reaches the same dialog again, which makes its count 2.
    dialog->accept = false;
    Back();
    EXPECT_EQ(dialog->clicks, 1);
    EXPECT_EQ(scene->clicks, 0);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(AndroidBackKey::Count(), 2);
    dialog->accept = true;
    Back();
    EXPECT_EQ(dialog->clicks, 2);
    EXPECT_EQ(taken, 1);
}

TEST_F(AndroidBackKeyTest, BlockedPressesAreLostNotQueued) {
    FakeButton* button = MakeButton("b");
    AndroidBackKey::Add(button, button);

    bool allowed = false;
    // The gate reads the local by reference, so changing allowed later opens it without setting a
    // new gate.
    AndroidBackKey::CanClick() = [&] { return allowed; };
    Back();
    allowed = true;
    Frame();
    EXPECT_EQ(button->clicks, 0) << "a press refused by the gate is not remembered";

    // Scopes nest by counting: two are open here, and presses get through again only when the
    // count is back at 0.
    auto outer = AndroidBackKey::DisableScope();
    auto inner = AndroidBackKey::DisableScope();
    AndroidBackKey::IsPressedVirtual() = true;
    Frame();
    EXPECT_FALSE(AndroidBackKey::IsPressedVirtual()) << "consumed even while disabled";
    inner->Dispose();
    // A second Dispose of the same scope must not count: 2 goes to 1 and stays there. If it
    // counted, the outer scope would be lifted too early.
    inner->Dispose();
    EXPECT_TRUE(AndroidBackKey::IsDisable());
    Back();
    EXPECT_EQ(button->clicks, 0);
    outer->Dispose();
    EXPECT_EQ(AndroidBackKey::DisableCount(), 0);
    Back();
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(AndroidBackKeyTest, VirtualPressOnAnEmptyStackIsDropped) {
    AndroidBackKey::IsPressedVirtual() = true;
    Frame();
    EXPECT_FALSE(AndroidBackKey::IsPressedVirtual());
    FakeButton* button = MakeButton("b");
    // The entry arrives after the press was polled on an empty stack; a click here would mean the
    // old press had been kept.
    AndroidBackKey::Add(button, button);
    Frame();
    EXPECT_EQ(button->clicks, 0);
}

TEST_F(AndroidBackKeyTest, EntryOfADestroyedKeyGoesAtTheNextFrameWithoutAPress) {
    FakeButton* scene = MakeButton("scene");
    FakeButton* dialog = MakeButton("dialog");
    AndroidBackKey::Add(scene, scene);
    AndroidBackKey::Add(dialog, dialog);
    // From here on only the scene is read, since the dialog component goes with its node.
    Platform::Destroy(dialog->GetNode());
    Frame();  // destroyed at the end of this frame
    Frame();
    EXPECT_EQ(AndroidBackKey::Count(), 1);
    EXPECT_EQ(AndroidBackKey::Keys()[0], scene);
    Back();
    EXPECT_EQ(scene->clicks, 1);
}

TEST_F(AndroidBackKeyTest, SameKeyTwiceRemovesTheOlderEntryFirst) {
    FakeButton* owner = MakeButton("owner");
    std::vector<std::string> runs;
    // A callback that returns nothing counts as taking the press; one that returns bool decides
    // for itself.
    AndroidBackKey::Add(owner, [&] { runs.push_back("old"); });
    AndroidBackKey::Add(owner, [&] {
        runs.push_back("new");
        return true;
    });
    FakeButton* other = MakeButton("other");
    AndroidBackKey::Add(other, [&] { runs.push_back("other"); });

    // Remove takes the oldest entry of the key: old, new, other becomes new, other. The two
    // presses then run "other" and "new".
    AndroidBackKey::Remove(owner);
    Back();  // "other" is on top
    EXPECT_EQ(AndroidBackKey::Count(), 1);
    Back();
    EXPECT_EQ(runs, (std::vector<std::string>{"other", "new"}));
    EXPECT_EQ(AndroidBackKey::Count(), 0);

    AndroidBackKey::Add(owner, [&] { runs.push_back("a"); });
    // The removal after a taken press goes by key as well: "b" runs, "a" is removed, and the next
    // press runs "b" again. With the two earlier runs that makes four.
    AndroidBackKey::Add(owner, [&] { runs.push_back("b"); });
    Back();  // "b" runs; the taken press removes the older "a" entry
    Back();
    EXPECT_EQ(runs.back(), "b");
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(AndroidBackKeyTest, HandleDisposalRemovesAndAddIfFalsePushesNothing) {
    FakeButton* button = MakeButton("b");
    // A false condition still gives a handle that can be disposed, so callers need no null check.
    auto none = AndroidBackKey::AddIf(false, button, button);
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    none->Dispose();
    auto handle = AndroidBackKey::AddIf(true, button, button);
    EXPECT_EQ(AndroidBackKey::Count(), 1);
    handle->Dispose();
    handle->Dispose();
    EXPECT_EQ(AndroidBackKey::Count(), 0);
}

TEST_F(AndroidBackKeyTest, ClearKeepsDisableScopes) {
    auto scope = AndroidBackKey::DisableScope();
    FakeButton* button = MakeButton("b");
    AndroidBackKey::Add(button, button);
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Clear();
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    EXPECT_FALSE(AndroidBackKey::IsPressedVirtual());
    // Clear drops the entries and the pending virtual press, but the scope's holder still has to
    // dispose it, so its count stays.
    EXPECT_TRUE(AndroidBackKey::IsDisable());
    scope->Dispose();
}

TEST_F(AndroidBackKeyTest, FailingCallbackKeepsItsEntry) {
    FakeButton* owner = MakeButton("owner");
    AndroidBackKey::Add(owner, []() -> bool { throw std::runtime_error("boom"); });
    engine.GetSystem<Platform::InputEventQueue>();
    AndroidBackKey::IsPressedVirtual() = true;
    // Step and Update are called apart, not through Frame, so that the expected exception can only
    // come from the poll.
    engine.Step();
    EXPECT_THROW(AndroidBackKey::Update(), std::runtime_error);
    // The exception leaves Update before the entry is removed and before OnClick is raised.
    EXPECT_EQ(AndroidBackKey::Count(), 1);
    EXPECT_EQ(taken, 0);
}

}  // namespace
}  // namespace MyProject
