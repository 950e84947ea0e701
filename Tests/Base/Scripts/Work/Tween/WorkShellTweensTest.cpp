/*
 * Plays the animated pieces around a task (star, clear effect, covers, work area, entrances) on a
 * stepped frame clock and checks where they start, where they end and when their tasks complete.
 * Most tests follow one path: instantiate a template, call Ready where the piece has a resting
 * state, call PlayAsync, step frames, then read the task's status and the node. Sounds are
 * observed through a replaced lookup and the cheer through a hook, so no audio is needed. Two
 * tests cover automatic play, where nobody is there to tap.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Base/Scripts/Work/Tween/TweenStar.h"
#include "Base/Scripts/Work/Tween/TweenTask.h"
#include "Base/Scripts/Work/Tween/TweenWorkAreaOut.h"
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
using State = TweenProgressBarLoopState;

// The state follows from the distance to the count: the dot equal to it is NEXT, the one just
// before is COMPLETE, earlier ones are COMPLETED and later ones INVISIBLE. With count 6, past the
// last dot, dot 5 is still COMPLETE and dot 1 COMPLETED.
TEST(TweenProgressBarLoopStateUtils, StateOfADotAgainstTheTaskCount) {
    struct Case { int number, count; State expected; };
    for (const Case& c : {Case{3, 4, State::COMPLETE}, Case{2, 4, State::COMPLETED}, Case{4, 4, State::NEXT}, Case{5, 4, State::INVISIBLE},
                          Case{1, 1, State::NEXT}, Case{2, 1, State::INVISIBLE}, Case{5, 6, State::COMPLETE}, Case{1, 6, State::COMPLETED}}) {
        EXPECT_EQ(TweenProgressBarLoopStateUtils::GetState(c.number, c.count), c.expected) << c.number << " of " << c.count;
    }
}

// World-space shell pieces on the fixed frame clock; sounds are recorded by kind.
class ShellPieceTest : public ::testing::Test {
protected:
    ShellPieceTest() {
        // Each sound request is noted by its type, in order, and answered with no row. The tests
        // can then compare the whole sequence, which also catches a sound asked for twice.
        AudioSeam::FindBySeType = [this](AudioSeam::SeType type) -> std::optional<AudioSeam::SeRow> {
            sounds.push_back(type);
            return std::nullopt;
        };
    }
    // The lookup installed in the constructor holds this fixture's address, so it has to be taken
    // out before the fixture dies, or a later test would call into freed memory.
    ~ShellPieceTest() override { AudioSeam::ResetLookups(); }
    // World pieces sit at the scene's root, not on the canvas.
    Node* Instantiate(const char* path) { return Platform::Instantiate(*DialogTest::DialogScreen::Template(path)); }

    DialogTest::DialogScreen screen;
    std::vector<AudioSeam::SeType> sounds;
};

TEST_F(ShellPieceTest, TheStarFliesToTheHeaderTargetAndVanishesWithItsTwoSounds) {
    Node* targetNode = Node::Create("HeaderStarTarget");
    targetNode->SetActive(false);  // found even while hidden
    auto* target = targetNode->AddComponent<TweenStarTarget>();
    targetNode->SetPosition({6.0f, 4.0f, 0.0f});
    auto* star = Instantiate("Work/Shell/Star")->GetComponent<WorkCommon::TweenStar>();
    // At rest it is shrunk to nothing, as after each flight: a tall screen sees well below the work area.
    EXPECT_EQ(star->GetNode()->LocalScale().x, 0.0f);
    // The node's own scale is 0 at rest, so the full size has to come from the DefaultTransform
    // beside it.
    const float scale = star->GetNode()->GetComponent<Sorvel::DefaultTransform>()->DefaultLocalScale().x;
    EXPECT_GT(scale, 0.0f);
    auto play = star->PlayAsync();
    screen.Step(2);
    // Two frames in, just the first sound may have been asked for; the second belongs to the end
    // of the flight and is checked there.
    EXPECT_EQ(sounds, std::vector<AudioSeam::SeType>{AudioSeam::SeType::STAR_APPEAR});
    EXPECT_NEAR(star->GetNode()->LocalScale().x, scale, 1e-4f) << "full size while it rises";
    screen.StepUntilDone(play, 120);
    ASSERT_EQ(play.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(star->Target(), target) << "the template names no target: the scene's is found";
    EXPECT_NEAR(star->GetNode()->Position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(star->GetNode()->Position().y, 4.0f, 1e-3f);
    EXPECT_NEAR(star->GetNode()->LocalScale().x, 0.0f, 1e-4f);
    EXPECT_EQ(sounds, (std::vector<AudioSeam::SeType>{AudioSeam::SeType::STAR_APPEAR, AudioSeam::SeType::STAR_DISAPPEAR}));
}

TEST_F(ShellPieceTest, TheClearEffectWaitsForItsButtonAndTheBackKeyTapsIt) {
    int cheers = 0;
    // Counts the cheers through the hook, so the test can tell that one play gives exactly one.
    TweenClearEffectHooks::OnPlayVoice = [&] { ++cheers; };
    auto* effect = Instantiate("Work/Shell/ClearEffect")->GetComponent<WorkCommon::TweenClearEffect>();
    effect->Ready();
    EXPECT_FALSE(effect->GetNode()->ActiveSelf());
    auto play = effect->PlayAsync();
    EXPECT_TRUE(effect->GetNode()->ActiveSelf());
    // Long enough for the opening animation to be over, so a task still open after it is held by
    // the button and not by a tween.
    screen.Step(120);
    EXPECT_FALSE(play.IsCompleted()) << "the effect waits for the child";
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(sounds, std::vector<AudioSeam::SeType>{AudioSeam::SeType::CHEERS});
    auto* confetti = effect->GetNode()->Find("Confetti")->GetComponent<TweenClearConfetti>();
    ASSERT_NE(confetti->MaterialClone(), nullptr);
    // The name shows that the confetti draws with a copy of the material, so changes made while it
    // plays do not reach the shared one.
    EXPECT_EQ(confetti->MaterialClone()->Name(), "ClearConfetti (Clone)");
    EXPECT_TRUE(effect->GetNode()->Find("Confetti")->GetComponent<Platform::ParticleSystem>()->isPlaying());
    EXPECT_NEAR(effect->GetNode()->Find("Center")->Position().y, 0.0f, 1e-3f);

    // The Back key has to end the same wait that a click on the clear button ends; the second play
    // below uses the click.
    screen.PressBack();
    screen.Step();
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(AndroidBackKey::Count(), 0) << "the Back-key entry goes with the wait";

    // A second play waits again: the earlier tap does not carry over.
    auto again = effect->PlayAsync();
    screen.Step(120);
    EXPECT_FALSE(again.IsCompleted());
    effect->ClearButton()->Click();
    screen.Step();
    EXPECT_EQ(again.Status(), TaskStatus::Succeeded);
}

// An unattended run must not stall on a cover, the star or the clear button: each ends in the call
// itself, before any frame, leaving its picture as it was and without a sound.
TEST_F(ShellPieceTest, InAnAutomaticPlayRunTheCoversTheStarAndTheClearEffectEndAtOnce) {
    // Set before any piece is played, because each PlayAsync below is expected to be complete as
    // soon as it returns. The statuses are therefore read before the first Step.
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1.0});
    for (const char* path : {"Work/Shell/TaskCoverIn", "Work/Shell/TaskCoverOut"}) {
        SCOPED_TRACE(path);
        Node* node = Instantiate(path);
        auto* renderer = node->GetComponent<Platform::SpriteRenderer>();
        const float alpha = renderer->color().a;
        auto play = node->GetComponent<TweenTaskCover>()->PlayAsync();
        EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
        // The frames give a fade started by mistake time to show. Checking the alpha straight
        // after the call could miss it.
        screen.Step(30);
        EXPECT_EQ(renderer->color().a, alpha) << "no fade was started";
    }

    // A target is present and away from the star, so a star that stays put has really skipped its
    // flight and did not merely lack a place to go.
    Node* targetNode = Node::Create("HeaderStarTarget");
    targetNode->AddComponent<TweenStarTarget>();
    targetNode->SetPosition({6.0f, 4.0f, 0.0f});
    auto* star = Instantiate("Work/Shell/Star")->GetComponent<WorkCommon::TweenStar>();
    const glm::vec3 starAt = star->GetNode()->Position();
    auto fly = star->PlayAsync();
    EXPECT_EQ(fly.Status(), TaskStatus::Succeeded);
    screen.Step(30);
    EXPECT_EQ(star->GetNode()->Position(), starAt) << "the star did not fly";

    int cheers = 0;
    TweenClearEffectHooks::OnPlayVoice = [&] { ++cheers; };
    auto* effect = Instantiate("Work/Shell/ClearEffect")->GetComponent<WorkCommon::TweenClearEffect>();
    effect->Ready();
    auto clear = effect->PlayAsync();
    EXPECT_EQ(clear.Status(), TaskStatus::Succeeded) << "no wait for the clear button";
    EXPECT_FALSE(effect->GetNode()->ActiveSelf()) << "the effect is not shown";
    EXPECT_EQ(cheers, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(AndroidBackKey::Count(), 0) << "nothing waits on the Back key";
}

// The hook the app shell installs: with it saying "automatic play", the effect still plays (the
// cheer included) but ends without the child's tap.
TEST_F(ShellPieceTest, TheClearEffectDoesNotWaitForItsButtonWhenTheAutomaticPlayHookSaysSo) {
    int cheers = 0;
    TweenClearEffectHooks::OnPlayVoice = [&] { ++cheers; };
    // Unlike the test above, WorkAgingTest is not set here; the hook alone answers. That is why
    // the effect is still shown and cheers, and just the wait for the button falls away.
    TweenClearEffectHooks::OnIsAgingTest = [] { return true; };
    auto* effect = Instantiate("Work/Shell/ClearEffect")->GetComponent<WorkCommon::TweenClearEffect>();
    effect->Ready();
    auto play = effect->PlayAsync();
    screen.StepUntilDone(play, 120);
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(effect->GetNode()->ActiveSelf());
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(sounds, std::vector<AudioSeam::SeType>{AudioSeam::SeType::CHEERS});
    EXPECT_EQ(AndroidBackKey::Count(), 0) << "the clear button was never put on the Back key";
}

TEST_F(ShellPieceTest, TheClearButtonSinksAndLightsWhilePressed) {
    auto* effect = Instantiate("Work/Shell/ClearEffect")->GetComponent<WorkCommon::TweenClearEffect>();
    // The object is switched on directly instead of through PlayAsync, so the button's look is
    // tested without a running effect or a wait.
    effect->GetNode()->SetActive(true);
    auto* look = effect->GetNode()->Find("ClearButton")->GetComponent<TweenClearEffectButton>();
    Node* face = look->m_child.Get();
    auto* renderer = look->m_spriteRenderer.Get();
    // Taken before the press, as the press moves the face down by m_distance and the release must
    // bring it back to exactly this place.
    const glm::vec3 rest = face->LocalPosition();
    Platform::PointerEventData data;
    look->OnPointerDown(data);
    EXPECT_TRUE(look->IsDown());
    EXPECT_NEAR(face->LocalPosition().y, rest.y - look->m_distance, 1e-5f);
    EXPECT_EQ(renderer->sprite(), look->m_spriteOn.Shared());
    // A finger that slides off the button counts as a release: position and sprite go back without
    // a pointer-up.
    look->OnPointerExit(data);
    EXPECT_FALSE(look->IsDown());
    EXPECT_EQ(face->LocalPosition(), rest);
    EXPECT_EQ(renderer->sprite(), look->m_spriteOff.Shared());
    look->OnPointerDown(data);
    // No pointer event will reach a hidden button, so a press that outlived the hiding would leave
    // it sunk when the effect is shown again.
    effect->GetNode()->SetActive(false);
    EXPECT_FALSE(look->IsDown()) << "hiding the effect releases the press";
}

TEST_F(ShellPieceTest, TheCoversFadeBetweenTasksAndEndWithTheirObject) {
    struct Case { const char* path; float from, to; };
    // The two covers run opposite ways: TaskCoverIn goes from opaque to clear and TaskCoverOut
    // from clear to opaque.
    for (const Case& c : {Case{"Work/Shell/TaskCoverIn", 1, 0}, Case{"Work/Shell/TaskCoverOut", 0, 1}}) {
        SCOPED_TRACE(c.path);
        Node* node = Instantiate(c.path);
        auto* cover = node->GetComponent<TweenTaskCover>();
        auto* renderer = node->GetComponent<Platform::SpriteRenderer>();
        auto play = cover->PlayAsync();
        // Read before any frame has passed, so PlayAsync itself must set the starting alpha.
        // Otherwise the first picture would show the cover in its old state.
        EXPECT_EQ(renderer->color().a, c.from);
        screen.StepUntilDone(play, 120);
        EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(renderer->color().a, c.to);

        // A second fade on the same cover is cut off after one frame by destroying its node. The
        // task must still complete as Succeeded, since a host awaiting it would otherwise hang.
        // The renderer and cover pointers are dead from then on, so just the task is read.
        auto cut = cover->PlayAsync();
        screen.Step();
        Platform::Destroy(node);
        screen.Step(2);
        EXPECT_EQ(cut.Status(), TaskStatus::Succeeded) << "a destroyed cover lets the host go on";
    }
}

TEST_F(ShellPieceTest, TheWorkAreaSinksFromItsPlaceAndComesBackOnReady) {
    Node* area = Node::Create("WorkArea");
    area->SetPosition({1.0f, 2.0f, 0.0f});
    auto* out = area->AddComponent<TweenWorkAreaOut>();
    area->SetPosition({1.0f, 5.0f, 0.0f});  // moved after creation: the drop starts from where it was made
    out->Play();
    screen.Step(40);
    // The drop of 15 is measured from the height at AddComponent: 2 - 15 = -13. Measured from the
    // later height of 5 it would end at -10.
    EXPECT_NEAR(area->Position().y, 2.0f - 15.0f, 1e-3f);
    out->Ready();
    EXPECT_NEAR(area->Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(area->Position().x, 1.0f, 1e-5f);
}

TEST_F(ShellPieceTest, EntrancesStartOffTheirPlaceAndEndWhereTheTemplatePutThem) {
    Node* header = screen.Instantiate("Work/Shell/WorkHeader", screen.canvas);
    Node* background = screen.Instantiate("Work/Background/そら", nullptr);
    // The tween and the rectangle it moves can sit on different nodes: the background's tween is
    // on the root but shifts its child "Back", so each case names both.
    struct Case { const char* what; TweenControllerBase* tween; Platform::RectTransform* rect; glm::vec2 offset; };
    for (const Case& c : {Case{"header side", header->Find("Side")->GetComponent<TweenHeaderSideIn>(), header->Find("Side")->Rect(), {0, 200}},
                          Case{"header centre", header->Find("Center")->GetComponent<TweenHeaderCenterIn>(), header->Find("Center")->Rect(), {0, 200}},
                          Case{"background", background->GetComponent<TweenBackgroundIn>(), background->Find("Back")->Rect(), {0, -750}}}) {
        SCOPED_TRACE(c.what);
        // Home has to be read before Ready, which moves the piece off its place. A header part at
        // height h waits at h + 200 and the background at h - 750, and both must land on h
        // exactly.
        const glm::vec2 home = c.rect->anchoredPosition();
        c.tween->Ready();
        EXPECT_EQ(c.rect->anchoredPosition(), home + c.offset);
        auto play = c.tween->PlayAsync();
        screen.StepUntilDone(play, 60);
        EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(c.rect->anchoredPosition(), home);
    }

    Node* area = Node::Create("WorkArea");
    auto* entrance = Node::Create("Entrance")->AddComponent<TweenWorkAreaIn>();
    // This entrance lives on a node of its own and moves another one, so it must be given the work
    // area before Ready can place it at FROM.
    entrance->SetWorkAreaNode(area->AddComponent<WorkAreaComponent>());
    entrance->Ready();
    EXPECT_NEAR(area->Position().y, TweenWorkAreaIn::FROM, 1e-4f);
    auto rise = entrance->PlayAsync();
    screen.StepUntilDone(rise, 60);
    EXPECT_NEAR(area->Position().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace MyProject
