/*
 * Checks that ForceIdle ends the rest of the children it is given, leaves others resting and
 * throws on a null entry. The fixture makes children with a short play limit, and advancing the
 * shared play clock past it sends them to rest.
 */
#include "Base/Scripts/System/Data/PlayerDataExtensionMethods.h"

#include <gtest/gtest.h>

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataTestSupport.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {

class PlayerDataForceIdleTest : public PlayerDataTest::StoreFixture {
protected:
    // A child whose clock has run past its limit.
    std::shared_ptr<PlayerData> RestingChild(const std::string& name) {
        auto child = AddChild(name);
        // Ten minutes of play, set before StartPlay; it is the 600 seconds expected after
        // ForceIdle.
        child->Preference().TimeLimitOnce(10);
        child->Preference().RestTime(5);
        auto model = PlayerData::Create(child);
        model->StartPlay(false);
        return model;
    }
};

TEST_F(PlayerDataForceIdleTest, EndsTheRestOfEveryListedChild) {
    std::vector<std::shared_ptr<PlayerData>> children{RestingChild("いち"), RestingChild("に")};
    const auto unlisted = RestingChild("さん");
    // Eleven minutes pass the limit of ten, and each child is then updated before its rest state
    // is read.
    playTime.Advance(std::chrono::minutes(11));
    for (const auto& c : children) c->UpdatePlayTime();
    unlisted->UpdatePlayTime();
    ASSERT_TRUE(children[0]->IsRestTime() && children[1]->IsRestTime() && unlisted->IsRestTime());

    PlayerDataExtensionMethods::ForceIdle(children);
    EXPECT_FALSE(children[0]->IsRestTime());
    EXPECT_FALSE(children[1]->IsRestTime());
    EXPECT_NEAR(children[0]->LeftPlayTimeSeconds(), 600.0, 0.01) << "a full play time again";
    EXPECT_TRUE(unlisted->IsRestTime());

    PlayerDataExtensionMethods::ForceIdle({});
    EXPECT_TRUE(unlisted->IsRestTime()) << "an empty list changes nothing";
}

TEST_F(PlayerDataForceIdleTest, AMissingChildInTheListFails) {
    // A valid child comes first, so the list is neither empty nor wholly null.
    std::vector<std::shared_ptr<PlayerData>> children{RestingChild("いち"), nullptr};
    EXPECT_THROW(PlayerDataExtensionMethods::ForceIdle(children), Platform::NullReferenceException);
}

}  // namespace
