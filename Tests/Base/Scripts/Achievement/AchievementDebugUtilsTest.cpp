// The developer's achievement switches: the setters that announce a change run the listeners while the
// listener's component lives, the plain ones do not, and each run starts from the defaults; without the
// debug tools the switches keep their defaults whatever is called.
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Support/DebugToolsBuild.h"

namespace MyProject {
namespace {

// Has no behaviour of its own; it exists so that a callback can be tied to a component whose end
// the test controls by destroying its node.
struct Listener final : Platform::Component {};

TEST(AchievementDebugUtils, TheAnnouncingSettersRunTheListenersWhileTheirComponentLivesAndThePlainOnesDoNot) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    Platform::Engine engine;
    Platform::Node* owner = Platform::Node::Create("Owner");
    int changes = 0;
    AchievementDebugUtils::OnChange(owner->AddComponent<Listener>(), [&changes] { ++changes; });

    struct Case {
        const char* name;
        std::function<void()> set;
        std::optional<bool> isShowCard;
        bool isNearlyComplete;
        int changes;
    };
    // The rows share the switches and the counter, so they must run in this order, and each
    // expects what the rows before it left. After the second row the card switch is false and one
    // change was announced; the third uses only the plain progress setter, so both still hold.
    const Case cases[] = {
        {"plain card switch", [] { AchievementDebugUtils::IsShowCard(true); }, true, false, 0},
        {"announced card switch", [] { AchievementDebugUtils::SetIsShowCard(false); }, false, false, 1},
        {"plain progress switch", [] { AchievementDebugUtils::IsNearlyComplete(true); }, false, true, 1},
        {"announced progress switch", [] { AchievementDebugUtils::SetIsNearlyComplete(false); }, false, false, 2},
        {"announced back to the real cards", [] { AchievementDebugUtils::SetIsShowCard(std::nullopt); }, std::nullopt, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(AchievementDebugUtils::IsShowCard(), c.isShowCard);
        EXPECT_EQ(AchievementDebugUtils::IsNearlyComplete(), c.isNearlyComplete);
        EXPECT_EQ(changes, c.changes);
    }

    Platform::DestroyImmediate(owner);
    // Both switches are moved off their defaults from here on, so the checks under the next engine
    // can tell a reset from values that never changed.
    AchievementDebugUtils::SetIsShowCard(true);
    EXPECT_EQ(changes, 3) << "the listener went with its component";
    AchievementDebugUtils::SetIsNearlyComplete(true);

    // The first engine is still in scope, so it is the start of another one, not the end of the
    // first, that brings the defaults back.
    Platform::Engine nextRun;
    EXPECT_EQ(AchievementDebugUtils::IsShowCard(), std::nullopt);
    EXPECT_FALSE(AchievementDebugUtils::IsNearlyComplete());
}

TEST(AchievementDebugUtils, WithoutTheToolsTheSwitchesKeepTheirDefaultsAndNoListenerRuns) {
    SKIP_WITH_DEBUG_TOOLS();
    Platform::Engine engine;
    int changes = 0;
    AchievementDebugUtils::OnChange(Platform::Node::Create("Owner")->AddComponent<Listener>(), [&changes] { ++changes; });
    AchievementDebugUtils::IsShowCard(true);
    AchievementDebugUtils::IsNearlyComplete(true);
    AchievementDebugUtils::SetIsShowCard(false);
    // False would prove nothing here, since it is this switch's default; true shows that the
    // announcing setter stores nothing either.
    AchievementDebugUtils::SetIsNearlyComplete(true);
    EXPECT_EQ(AchievementDebugUtils::IsShowCard(), std::nullopt) << "the cards show the child's real statuses";
    EXPECT_FALSE(AchievementDebugUtils::IsNearlyComplete());
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace MyProject
