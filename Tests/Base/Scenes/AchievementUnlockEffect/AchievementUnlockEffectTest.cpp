/*
 * Plays the unlock effect through its player, taps its buttons and checks which cards, texts,
 * buttons and stars it shows. SendAndPlayAsync or PlayAsync starts a play and returns a task, and
 * nothing moves on until a test steps the engine. Each card is then a round of waiting for the
 * effect to settle, reading it and clicking next or close, until the task completes. The effect
 * exists only during a play, so the helpers look it up afresh through the player. Several tests
 * run more than one play on the same player and child, so what a play leaves behind is tested too.
 */
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementCard.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementConditionPanel.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/EventSystem.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

constexpr const char* TEMPLATE = "UI/AchievementUnlockEffect/AchievementUnlockEffect";
using Type = AchievementConditionType;

// A row of the given look; the condition does not matter to the effect.
AchievementMaster Row(std::string id, bool isRainbow, bool isRare) {
    // Rarity is passed as 5 for a rare row and 1 for any other; the rainbow flag is independent of
    // it, so all four looks can be made.
    return AchievementMaster(std::move(id), Type::SELECTION_WORK_SEAL, "", 1, 1, 1, isRainbow, isRare ? 5 : 1, "", "achievement/001_achievement.ogg");
}

// The shipped effect template on a player over a real child.
class UnlockEffectTest : public CollectionsTest::StoreFixture {
protected:
    // The search root has to be added before the template is loaded. A failed ASSERT here makes
    // gtest skip the test body, so no test starts a play on a player without its template.
    void SetUp() override {
        StoreFixture::SetUp();
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        player = Platform::Node::Create("Screen")->AddComponent<AchievementUnlockEffectPlayer>();
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(TEMPLATE);
        ASSERT_TRUE(asset) << TEMPLATE;
        player->m_template.Set(TEMPLATE, asset);
    }

    // Null before the first play and after a play has ended, so a test checks it or waits through
    // UntilWaiting before going through it.
    AchievementUnlockEffect* Effect() const { return player->Current(); }
    // A missing button counts as not shown, and so does a button that is active itself under an
    // inactive parent.
    static bool Shown(ButtonEvent* button) { return button && button->GetNode()->ActiveInHierarchy(); }
    // Steps until the effect waits for a tap on next or close; false when it never does.
    bool UntilWaiting(int maxFrames = 600) {
        // The order of the conditions matters: AnyMoving records positions on every call, so it is
        // asked only once the effect exists and waits for a tap.
        return engine.RunUntil([&] {
            AchievementUnlockEffect* e = Effect();
            return e && e->IsWaitingForTap() && !AnyMoving();
        }, maxFrames);
    }
    // Cards on screen, front-most last, as their achievement ids.
    std::vector<std::string> ShownCards() const {
        // Destruction is deferred, so a card on its way out can still be found under the panel; it
        // is skipped, as is a card that has no achievement yet. With 001 in front and 002 behind
        // it the result is {002, 001}.
        std::vector<std::string> ids;
        for (AchievementCard* card : Effect()->CardPanel()->GetComponentsInChildren<AchievementCard>()) {
            if (card->GetNode()->IsDestroyQueued() || !card->Master()) continue;
            ids.push_back(card->Master()->AchievementId());
        }
        return ids;
    }
    // Text of the first panel not queued for destruction; an empty string when there is none,
    // which fails the comparison with a title.
    std::string PanelText() const {
        for (AchievementConditionPanel* panel : Effect()->MainPanel()->GetComponentsInChildren<AchievementConditionPanel>())
            if (!panel->GetNode()->IsDestroyQueued()) return std::string(panel->m_conditionText->text());
        return {};
    }
    // The waits are settled once two frames in a row leave the cards where they were.
    bool AnyMoving() {
        // Compares the whole list of heights, so a card added or removed counts as movement too.
        // From an empty m_lastYs, a card at 0 gives true on the first call ({0} against {}) and
        // false on the second. Each call overwrites the record, so a second call in the same frame
        // would always report rest. Only the cards' local y is watched, not x or the condition
        // panel.
        std::vector<float> now;
        for (AchievementCard* card : Effect()->CardPanel()->GetComponentsInChildren<AchievementCard>()) now.push_back(card->GetNode()->LocalPosition().y);
        const bool moving = now != m_lastYs;
        m_lastYs = now;
        return moving;
    }

    AchievementUnlockEffectPlayer* player = nullptr;
    std::vector<float> m_lastYs;
};

// Follows one play from start to end: the id is stored and Back is off within two frames while the
// main panel is still hidden, then the card waits with close only, and the tap on close ends the
// task.
TEST_F(UnlockEffectTest, OneAchievementShowsItsCardWithCloseOnlyAndIsStoredAsSeenBeforeTheCards) {
    auto task = player->SendAndPlayAsync(child, {"achievement_001"});
    engine.Step(2);
    EXPECT_FALSE(child->IsUnlockEffectNotViewedAchievement("achievement_001")) << "stored as the effect begins";
    EXPECT_TRUE(child->GetAchievementUnlockDateTime("achievement_001").has_value());
    EXPECT_TRUE(AndroidBackKey::IsDisable()) << "Back is off for the whole effect";
    ASSERT_NE(Effect(), nullptr);
    EXPECT_FALSE(Effect()->MainPanel()->ActiveSelf()) << "the cards wait for the burst";

    ASSERT_TRUE(UntilWaiting());
    EXPECT_FALSE(Shown(Effect()->NextButton()));
    EXPECT_TRUE(Shown(Effect()->CloseButton()));
    EXPECT_EQ(ShownCards(), std::vector<std::string>{"achievement_001"});
    EXPECT_EQ(PanelText(), AchievementMasterTable::FindByAchievementId("achievement_001")->AchievementTitle2());
    EXPECT_FALSE(task.IsCompleted());

    EXPECT_TRUE(Effect()->CloseButton()->Click());
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 300));
    task.GetResult();
    // One more frame lets the queued destruction take effect before the player is searched for
    // leftovers.
    engine.Step();
    EXPECT_EQ(player->Current(), nullptr) << "the effect is destroyed at the end";
    EXPECT_TRUE(player->GetNode()->GetComponentsInChildren<AchievementUnlockEffect>(true).empty());
    EXPECT_FALSE(AndroidBackKey::IsDisable());
}

// The second list repeats ids the first has already marked as seen, so it also shows that a play
// does not filter out seen achievements.
TEST_F(UnlockEffectTest, EveryCardShowsItsOwnAchievementWithNextUntilTheLast) {
    for (const std::vector<std::string>& ids : {std::vector<std::string>{"achievement_001", "achievement_002"},
                                                std::vector<std::string>{"achievement_001", "achievement_002", "achievement_003", "achievement_004",
                                                                         "achievement_005"}}) {
        SCOPED_TRACE(ids.size());
        auto task = player->SendAndPlayAsync(child, ids);
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_TRUE(UntilWaiting()) << "step " << i;
            // With two ids, step 0 expects {002, 001} with next, and step 1 expects {002} with
            // close. With five ids there are still at most two cards at a time: the front one and
            // the one behind it.
            const bool last = i + 1 == ids.size();
            EXPECT_EQ(Shown(Effect()->NextButton()), !last) << i;
            EXPECT_EQ(Shown(Effect()->CloseButton()), last) << i;
            std::vector<std::string> expected;
            if (!last) expected.push_back(ids[i + 1]);  // the next card waits behind
            expected.push_back(ids[i]);
            EXPECT_EQ(ShownCards(), expected) << i;
            EXPECT_EQ(PanelText(), AchievementMasterTable::FindByAchievementId(ids[i])->AchievementTitle2()) << i;
            (last ? Effect()->CloseButton() : Effect()->NextButton())->Click();
        }
        ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 300));
        task.GetResult();
        engine.Step();
        for (const std::string& id : ids) EXPECT_FALSE(child->IsUnlockEffectNotViewedAchievement(id)) << id;
    }
}

TEST_F(UnlockEffectTest, ATapWhileAnimatingSkipsTheAnimationAndOnlyTheNextTapAdvances) {
    auto task = player->SendAndPlayAsync(child, {"achievement_001", "achievement_002"});
    // The main panel turning active marks the end of the opening part and the start of the slide,
    // so the tap below lands before the effect waits for one.
    ASSERT_TRUE(engine.RunUntil([&] { return Effect() && Effect()->MainPanel()->ActiveSelf(); }, TestSupport::kWorkerWaitFrames));
    // The first panel is sliding in.
    Effect()->NextButton()->Click();
    engine.Step(2);
    // 001 is still last, thus in front: the tap was used up by ending the slide and did not
    // advance.
    EXPECT_EQ(ShownCards(), (std::vector<std::string>{"achievement_002", "achievement_001"})) << "still on the first card";
    EXPECT_TRUE(Shown(Effect()->NextButton()));

    Effect()->NextButton()->Click();  // answers the wait: the change of card starts
    engine.Step(2);
    Effect()->NextButton()->Click();  // finishes the change at once
    engine.Step(2);
    EXPECT_EQ(ShownCards(), std::vector<std::string>{"achievement_002"});
    EXPECT_TRUE(Shown(Effect()->CloseButton()));
    Effect()->CloseButton()->Click();
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 300));
}

TEST_F(UnlockEffectTest, RainbowStarsFollowTheCards) {
    struct Case {
        const char* name;
        std::vector<AchievementMaster> rows;
        // Per step: whether the stars run, and their start delay then.
        std::vector<bool> stars;
        // Read only when the first step has stars; the 0 in the other rows is a filler.
        float firstDelay;
    };
    // Rarity matters for the first card only: a rainbow row that is not rare gets no stars as the
    // first card but does as the second. The last case has a rare second row without rainbow,
    // which shows that rarity alone does not keep the stars going.
    const Case cases[] = {
        {"rare rainbow first card: stars after the first delay", {Row("a", true, true)}, {true}, 2.0f},
        {"rainbow first card that is not rare: none", {Row("a", true, false)}, {false}, 0},
        {"rainbow after plain: started at once", {Row("a", false, false), Row("b", true, false)}, {false, true}, 0},
        {"rainbow after rainbow keeps them", {Row("a", true, true), Row("b", true, false)}, {true, true}, 2.0f},
        {"plain after rainbow stops them", {Row("a", true, true), Row("b", false, true)}, {true, false}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const AchievementMaster*> rows;
        // The loop variable has to be a reference: the pointers then lead into cases, which
        // outlives the play, and not to a copy gone after each turn.
        for (const auto& r : c.rows) rows.push_back(&r);
        // PlayAsync takes the rows themselves, so made-up ids work without an entry in the master
        // table.
        auto task = player->PlayAsync(rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            ASSERT_TRUE(UntilWaiting());
            Platform::ParticleSystem* stars = Effect()->RareStarParticleSystem();
            EXPECT_EQ(stars->isEmitting(), c.stars[i]) << "step " << i;
            if (i == 0 && c.stars[0]) {
                EXPECT_FLOAT_EQ(stars->startDelay(), c.firstDelay);
            }
            // The delay is compared only where the stars go from off to on. In the rainbow after
            // rainbow case they are on at both steps, so step 1 checks only that they still run.
            if (i > 0 && c.stars[i] && !c.stars[i - 1]) {
                EXPECT_FLOAT_EQ(stars->startDelay(), Effect()->m_rareStarStartDelayNotFirst);
            }
            (i + 1 == rows.size() ? Effect()->CloseButton() : Effect()->NextButton())->Click();
        }
        ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 300));
        engine.Step();
    }
}

TEST_F(UnlockEffectTest, NothingToShowEndsAtOnceAndLeavingMidwayKeepsTheIdsSeen) {
    // No frame is stepped before the checks: an empty list has to complete within the call and
    // create no effect.
    auto none = player->SendAndPlayAsync(child, {});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(player->Current(), nullptr);

    auto task = player->SendAndPlayAsync(child, {"achievement_001"});
    engine.Step(10);
    ASSERT_NE(Effect(), nullptr);
    // The player goes with its node, so nothing below may use player or Effect(); only the task,
    // the Back key and the child are read.
    Platform::Destroy(player->GetNode());  // the screen goes
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 60)) << "the wait ends with the screen";
    EXPECT_FALSE(AndroidBackKey::IsDisable()) << "the Back key comes back";
    EXPECT_FALSE(child->IsUnlockEffectNotViewedAchievement("achievement_001")) << "not shown again on the next visit";
}

// The effect closed while it still plays (Stop, as a new play does) at each stage: nothing of it keeps
// running, the wait ends, the Back key comes back, and the next play shows its card as usual.
TEST_F(UnlockEffectTest, AnEffectClosedBeforeItEndsLeavesNothingRunning) {
    struct Case {
        const char* name;
        // Steps the engine to the stage to be interrupted; false when it is never reached, which
        // stops the test before Stop is called.
        std::function<bool()> until;
    };
    const Case cases[] = {
        {"during the clouds", [this] { return engine.RunUntil([this] { return Effect() != nullptr; }, TestSupport::kWorkerWaitFrames); }},
        {"while the first panel slides in",
         [this] { return engine.RunUntil([this] { return Effect() && Effect()->MainPanel()->ActiveSelf(); }, TestSupport::kWorkerWaitFrames); }},
        {"waiting for a tap", [this] { return UntilWaiting(); }},
        {"while the cards change",
         [this] {
             if (!UntilWaiting()) return false;
             Effect()->NextButton()->Click();
             // Two frames after the tap the change of cards has started but not finished, as
             // nothing has tapped to skip it.
             engine.Step(2);
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = player->SendAndPlayAsync(child, {"achievement_001", "achievement_002"});
        ASSERT_TRUE(c.until());
        player->Stop();
        ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 60)) << "the play's wait ends";
        engine.Step();
        EXPECT_EQ(player->Current(), nullptr);
        EXPECT_TRUE(player->GetNode()->GetComponentsInChildren<AchievementUnlockEffect>(true).empty()) << "the effect went";
        EXPECT_FALSE(AndroidBackKey::IsDisable()) << "the Back key comes back";
    }
    // Runs on the same player after four interrupted plays, so state left over from any of them
    // would show up here.
    auto again = player->SendAndPlayAsync(child, {"achievement_003"});
    ASSERT_TRUE(UntilWaiting());
    EXPECT_EQ(ShownCards(), std::vector<std::string>{"achievement_003"});
    Effect()->CloseButton()->Click();
    ASSERT_TRUE(engine.RunUntil([&] { return again.IsCompleted(); }, 300));
    again.GetResult();
}

}  // namespace
}  // namespace MyProject
