/*
 * Runs a hint through its wait, its button and its highlight on a small scene built from a JSON
 * template. Each test calls Setup with a part name, steps the engine by frames at 60 to the
 * second, and reads the active flags, positions and alphas of the nodes. The tests cover the
 * normal path, names that match no part, a scene destroyed or set up again during the wait, and
 * the debug switch.
 */
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintSprites.h"

namespace MyProject::Work::Machigaisagashi2Controller {
namespace {

using DragTest::DragBoard;
using DragTest::FramesOf;
using Platform::Node;

// The hint of a spot-the-difference task: the button placed at local height 3, one highlight per part.
constexpr const char* kHint = R"({"name": "Hint", "components": [
    {"type": "HintController", "m_hintButton": {"node": "Button", "component": "HintButton"}, "m_hintSprites": {"node": "Sprites", "component": "HintSprites"}}],
  "children": [
    {"name": "Button", "position": [0, 3, 0], "components": [
      {"type": "BoxCollider2D", "m_size": [1, 1]}, {"type": "ButtonEvent"},
      {"type": "HintButton", "m_button": {"node": "Button", "component": "ButtonEvent"}}]},
    {"name": "Sprites", "components": [{"type": "HintSprites", "m_hintObjects": [
        {"node": "Sprites/UP"}, {"node": "Sprites/DOWN"}, {"node": "Sprites/LEFT"}, {"node": "Sprites/RIGHT"}, {"node": "Sprites/CENTER"}]}],
     "children": [
      {"name": "UP", "children": [{"name": "Shade", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "DOWN", "children": [{"name": "Shade", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "LEFT", "children": [{"name": "Shade", "components": [{"type": "SpriteRenderer"}]}, {"name": "Edge", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "RIGHT", "children": [{"name": "Shade", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "CENTER", "children": [{"name": "Shade", "components": [{"type": "SpriteRenderer"}]}]}]}]})";

// Builds the hint scene on top of DragBoard and keeps plain pointers into it. The destructor
// clears the scene while the base part of the object still exists, because a derived destructor
// body runs before the base is torn down.
struct HintBoard : DragBoard {
    HintBoard() {
        root = Platform::Instantiate(*Platform::Template::Parse(kHint, "Hint"));
        hint = root->GetComponent<HintController>();
        button = root->Find("Button");
        sprites = root->Find("Sprites");
    }
    ~HintBoard() { DestroyScene(); }
    // Both checks are needed: a part can be active itself while its parent Sprites is switched
    // off, and then nothing of it is seen.
    bool Shown(const char* part) const { return sprites->ActiveInHierarchy() && sprites->Find(part)->ActiveSelf(); }
    float Alpha(const char* path) const { return sprites->Find(path)->GetComponent<Platform::SpriteRenderer>()->color().a; }

    Node* root = nullptr;
    HintController* hint = nullptr;
    Node* button = nullptr;
    Node* sprites = nullptr;
};

TEST(HintController, TheButtonSlidesInAfterTheWaitAndATapShowsOnlyThatPart) {
    HintBoard b;
    b.hint->Setup(false, "LEFT");
    b.engine.Step();
    EXPECT_TRUE(b.root->ActiveSelf());
    EXPECT_FALSE(b.button->ActiveSelf()) << "hidden during the wait";
    EXPECT_FALSE(b.sprites->ActiveSelf());

    // With the single step above this makes 1196 frames, four short of the 1200 in 20 s. The six
    // that follow reach 1202, just past the wait, while the button is still sliding.
    b.engine.Step(60 * 20 - 5);
    EXPECT_FALSE(b.button->ActiveSelf()) << "not before 20 s";
    b.engine.Step(6);
    ASSERT_TRUE(b.button->ActiveSelf());
    EXPECT_GT(b.button->LocalPosition().y, 3.0f) << "it comes down from above";
    b.engine.Step(FramesOf(0.5f));
    EXPECT_FLOAT_EQ(b.button->LocalPosition().y, 3.0f) << "and rests where it was placed";

    Platform::UITestInput::Tap(b.button);
    b.engine.Step(2);
    EXPECT_FALSE(b.button->ActiveSelf()) << "the tap swaps the button for the highlight";
    EXPECT_TRUE(b.Shown("LEFT"));
    for (const char* other : {"UP", "DOWN", "RIGHT", "CENTER"}) EXPECT_FALSE(b.Shown(other)) << other;
    EXPECT_LT(b.Alpha("LEFT/Edge"), 0.5f) << "fading in";
    // By now the fade has ended, and both renderers under LEFT must rest at 0.5, not at full
    // alpha.
    b.engine.Step(FramesOf(0.375f));
    EXPECT_FLOAT_EQ(b.Alpha("LEFT/Shade"), 0.5f);
    EXPECT_FLOAT_EQ(b.Alpha("LEFT/Edge"), 0.5f);

    b.hint->Hide();
    EXPECT_FALSE(b.sprites->ActiveSelf());
}

TEST(HintController, APositionThatNamesNoPartTurnsTheHintOff) {
    for (const char* position : {"", "NONE", "left", "2", "MIDDLE"}) {
        // A fresh board for each name, since the hint switches its own root off and would stay off
        // for the next one.
        HintBoard b;
        b.hint->Setup(false, position);
        b.engine.Step(60 * 21);
        EXPECT_FALSE(b.root->ActiveSelf()) << '"' << position << '"';
        // ActiveSelf ignores the inactive root, so it tells whether Setup touched the button. A
        // name that matches a part hides it for the wait, as the first test shows.
        EXPECT_TRUE(b.button->ActiveSelf()) << "nothing was scheduled for " << '"' << position << '"';
    }
}

TEST(HintController, LeavingDuringTheWaitShowsNothingAndANewSetupRestartsTheWait) {
    {
        HintBoard b;
        b.hint->Setup(false, "UP");
        b.engine.Step(60);
        // The wait is one second old here; the 20 s stepped next run past the moment it would have
        // ended, with its nodes gone.
        Platform::Destroy(b.root);
        EXPECT_NO_THROW(b.engine.Step(60 * 20));
    }
    HintBoard b;
    b.hint->Setup(false, "UP");
    b.engine.Step(60 * 15);
    b.hint->Setup(false, "DOWN");
    // This is 25 s after the first Setup but only 10 s after the second, so a first wait left
    // running would have shown the button. Eleven more seconds bring the second wait to 21 s.
    b.engine.Step(60 * 10);
    EXPECT_FALSE(b.button->ActiveSelf()) << "the first wait does not show the second task's button early";
    b.engine.Step(60 * 11);
    EXPECT_TRUE(b.button->ActiveSelf());
}

TEST(HintController, ADebugSetupShowsTheHighlightAtOnceOnlyInADevelopmentRun) {
    for (bool isEditor : {false, true}) {
        HintBoard b;
        // Set before Setup so that the debug request already meets the flag. One step is far below
        // the 20 s wait, so a highlight seen then can only come from the debug path.
        AssetLoader::IsEditor = isEditor;
        b.hint->Setup(true, "CENTER");
        b.engine.Step();
        EXPECT_EQ(b.Shown("CENTER"), isEditor) << isEditor;
    }
}

}  // namespace
}  // namespace MyProject::Work::Machigaisagashi2Controller
