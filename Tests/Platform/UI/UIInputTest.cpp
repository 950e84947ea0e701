/*
 * Checks which inputs count as the Back key and in which frame game code sees them. A watcher
 * component polls the key in Update and notes the frame numbers, while the tests queue input
 * between engine steps and compare the noted list at the end.
 */
#include <vector>
#include <gtest/gtest.h>
#include "Platform/App/InputEvents.h"
#include "Platform/UI/UIInput.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

// Reads the Back key where game code would: in Update.
class BackWatcher final : public Component {
public:
    std::vector<int> frames;
    void Update() override {
        // Counted before the key is read, so the first step is frame 1.
        ++m_frame;
        if (UIInput::GetBackKeyDown()) frames.push_back(m_frame);
    }

private:
    int m_frame = 0;
};

using BackKey = UIEngine;

TEST_F(BackKey, EscapeThePhonesBackAndTheMouseBackButtonCount) {
    auto* watcher = Node::Create("Watcher")->AddComponent<BackWatcher>();
    engine().Step();  // frame 1: nothing
    UITestInput::PressKey(KeyCode::Escape);
    engine().Step();  // 2
    UITestInput::PressKey(KeyCode::Back);
    engine().Step();  // 3
    InputEvent mouseBack;
    mouseBack.type = InputEvent::Type::PointerDown;
    mouseBack.pointerId = kMousePointerId;
    mouseBack.button = 3;  // X1
    engine().GetSystem<InputEventQueue>().Push(mouseBack);
    engine().Step();  // 4
    // A copy that differs in the button alone, so nothing else can explain a different result.
    InputEvent left = mouseBack;
    left.button = 0;
    engine().GetSystem<InputEventQueue>().Push(left);
    engine().Step();  // 5: the primary button is no Back key
    UITestInput::KeyDown(KeyCode::Escape);
    engine().Step();  // 6: held from here on, down only once
    engine().Step();
    EXPECT_EQ(watcher->frames, (std::vector<int>{2, 3, 4, 6}));
}

TEST_F(BackKey, ScriptedInputReachesLaterFramesInOrder) {
    auto* watcher = Node::Create("Watcher")->AddComponent<BackWatcher>();
    // An offset of 2 lets two steps pass, so the press shows in the third; after the fourth
    // nothing is left queued.
    UITestInput::PressKey(KeyCode::Escape, 2);
    EXPECT_TRUE(UITestInput::Pending());
    engine().Step(4);
    EXPECT_FALSE(UITestInput::Pending());
    EXPECT_EQ(watcher->frames, (std::vector<int>{3}));
}

}  // namespace
}  // namespace UITest
