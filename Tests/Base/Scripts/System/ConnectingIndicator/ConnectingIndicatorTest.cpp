/*
 * Checks that the indicator's node is active exactly while a reference counter is held and no hide
 * is in force, and that its spinner turns regardless. A test wires an indicator to the fixture's
 * counter, runs a first frame and then takes and disposes holds and hides. After that frame the
 * node must follow at once, so most checks come without a step in between. The counter belongs to
 * the fixture, while the hide switch is static and reaches every indicator alive.
 */
#include "Base/Scripts/System/ConnectingIndicator/ConnectingIndicator.h"
#include <gtest/gtest.h>
#include <cmath>
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

class ConnectingIndicatorTest : public ::testing::Test {
protected:
    // Built but not yet through its first frame.
    ConnectingIndicator* MakeIndicator() {
        auto* node = Platform::Node::Create("ConnectingIndicator");
        spinner = Platform::Node::Create("Spinner", node);
        auto* indicator = node->AddComponent<ConnectingIndicator>();
        // Counter, target and duration are all in place before the first frame, and the tests rely
        // on that: a hold taken earlier must show at that frame.
        indicator->SetCounter(&network);
        indicator->SetTarget(spinner);
        indicator->SetDuration(1.0f);
        return indicator;
    }
    bool Shown(ConnectingIndicator* indicator) const { return indicator->GetNode()->ActiveSelf(); }

    Platform::Engine engine;
    Sorvel::ReferenceCounter network{"Network"};
    Platform::Node* spinner = nullptr;
};

TEST_F(ConnectingIndicatorTest, ShownExactlyWhileTheCounterIsHeld) {
    auto* indicator = MakeIndicator();
    engine.Step();
    EXPECT_FALSE(Shown(indicator));

    auto first = network.Refer("a");
    EXPECT_TRUE(Shown(indicator)) << "no delay";
    auto second = network.Refer("b");
    first->Dispose();
    EXPECT_TRUE(Shown(indicator)) << "one holder is left";
    second->Dispose();
    EXPECT_FALSE(Shown(indicator));
}

TEST_F(ConnectingIndicatorTest, AHoldTakenBeforeTheFirstFrameShowsAtIt) {
    auto hold = network.Refer();
    auto* indicator = MakeIndicator();
    engine.Step();
    EXPECT_TRUE(Shown(indicator));
    hold->Dispose();
    EXPECT_FALSE(Shown(indicator));
}

TEST_F(ConnectingIndicatorTest, HideSuppressesUntilDisposedAndDoesNotCount) {
    auto* indicator = MakeIndicator();
    engine.Step();
    auto hide = ConnectingIndicator::Hide();
    auto hold = network.Refer();
    EXPECT_FALSE(Shown(indicator));
    hide->Dispose();
    EXPECT_TRUE(Shown(indicator)) << "shows at once while held";

    auto one = ConnectingIndicator::Hide();
    auto two = ConnectingIndicator::Hide();
    EXPECT_FALSE(Shown(indicator));
    one->Dispose();
    EXPECT_FALSE(ConnectingIndicator::IsHidden()) << "the first disposal already lifts the hide";
    EXPECT_TRUE(Shown(indicator));
    // A repeated disposal and the late one of the second hide must do no harm: with the hold gone,
    // the indicator stays out of sight.
    one->Dispose();
    hold->Dispose();
    two->Dispose();
    EXPECT_FALSE(Shown(indicator));
}

// Each indicator follows the hide switch on its own: a second one neither takes the first one's place
// nor, when it goes, leaves the first deaf to the switch.
TEST_F(ConnectingIndicatorTest, EveryIndicatorFollowsHideWhileOthersComeAndGo) {
    auto* first = MakeIndicator();
    auto* second = MakeIndicator();
    engine.Step();
    auto hold = network.Refer();
    ASSERT_TRUE(Shown(first));
    ASSERT_TRUE(Shown(second));
    auto hide = ConnectingIndicator::Hide();
    EXPECT_FALSE(Shown(first)) << "the first indicator hides too";
    EXPECT_FALSE(Shown(second));
    hide->Dispose();
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));

    // DestroyImmediate removes the second indicator without a frame, so the next hide already
    // meets the first one alone.
    Platform::DestroyImmediate(second->GetNode());
    auto again = ConnectingIndicator::Hide();
    EXPECT_FALSE(Shown(first)) << "still follows the switch after the other indicator went";
    again->Dispose();
    EXPECT_TRUE(Shown(first));
    hold->Dispose();
    EXPECT_FALSE(Shown(first));
}

TEST_F(ConnectingIndicatorTest, SpinsInTheNegativeDirectionAlsoWhileHidden) {
    auto hold = network.Refer();
    MakeIndicator();
    engine.Step();
    // 15 frames of a 60th of a second are a quarter of the one-second duration. One frame turns
    // the spinner by 360 / 60 = 6 degrees, so the tolerance of 7 allows for one frame more or
    // less.
    engine.Step(15);
    const float shownAngle = spinner->LocalEulerAngles().z;
    // A quarter turn of a one-second spin, negative: -90 degrees, read back as 270.
    EXPECT_NEAR(std::fmod(shownAngle + 360.0f, 360.0f), 270.0f, 7.0f);
    hold->Dispose();
    // Only another quarter turn, so the angle cannot have come full circle and look unchanged.
    engine.Step(15);
    EXPECT_NE(spinner->LocalEulerAngles().z, shownAngle) << "the spin keeps running while hidden";
}

TEST_F(ConnectingIndicatorTest, DestroyedIndicatorStopsWatching) {
    auto* indicator = MakeIndicator();
    engine.Step();
    ASSERT_EQ(network.OnChange.Count(), 1u);
    Platform::Destroy(indicator->GetNode());
    // Destroy is followed by a frame before the subscription is expected to be gone. The hold and
    // the hide afterwards send notices that must no longer reach the indicator.
    engine.Step();
    EXPECT_EQ(network.OnChange.Count(), 0u);
    auto hold = network.Refer();
    auto hide = ConnectingIndicator::Hide();
    hide->Dispose();
}

}  // namespace
}  // namespace MyProject
