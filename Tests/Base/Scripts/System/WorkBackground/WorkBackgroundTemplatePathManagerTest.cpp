/*
 * Draws background template paths from a manager that deals them out of one bag, and checks what
 * the bag holds and when it is refilled. The fixture supplies one child with three chosen ids and
 * one with no choice, and both draw through the same static calls, so what one child leaves in the
 * bag is what the next one gets. Because of that sharing, the tests empty the bag or call Reset
 * before they expect another child's or another choice's contents. The last test leaves the bag
 * alone and instantiates the template of each table row.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataTestSupport.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundTemplatePathManager.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundComponent.h"
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"

namespace MyProject {
namespace {

using Manager = WorkBackgroundTemplatePathManager;

// Two children over the shipped background table.
class WorkBackgroundBagTest : public PlayerDataTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The backgrounds show the pictures the build renders.
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        chooser = PlayerData::Create(chooserPlayer);
        other = PlayerData::Create(otherPlayer);
        // The choice is set on the player after its PlayerData exists, so a draw has to read the
        // preference as it stands when the bag is filled.
        chooserPlayer->Preference().WorkBackgroundIds(std::vector<int32_t>{103, 105, 108});
    }
    // An id without a row gives an empty string instead of failing.
    static std::string PathOf(int id) {
        for (const auto& row : WorkBackgroundMasterTable::All())
            if (row.WorkBackgroundId() == id) return row.TemplatePath();
        return {};
    }
    // A multiset ignores the order of the draws but keeps duplicates, so a path drawn twice in a
    // round fails the comparison.
    std::multiset<std::string> Draw(const PlayerData& child, int count) {
        std::multiset<std::string> drawn;
        for (int i = 0; i < count; ++i) drawn.insert(Manager::Get(child));
        return drawn;
    }

    // Declared before the players, so the master root is in place when they are built and outlives
    // them.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::shared_ptr<PlayerDataTest::ScriptedPlayer> chooserPlayer = AddChild("えらぶこ");
    std::shared_ptr<PlayerDataTest::ScriptedPlayer> otherPlayer = AddChild("ほかのこ");
    std::shared_ptr<PlayerData> chooser;
    std::shared_ptr<PlayerData> other;
};

TEST_F(WorkBackgroundBagTest, EveryChosenBackgroundComesOnceBeforeAnyRepeats) {
    const std::multiset<std::string> chosen = {PathOf(103), PathOf(105), PathOf(108)};
    // Each round draws exactly the three chosen paths and leaves nothing, so the next round has to
    // start with a refill.
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(Draw(*chooser, 3), chosen) << "round " << round;
        EXPECT_TRUE(Manager::Remaining().empty());
    }
}

TEST_F(WorkBackgroundBagTest, AChildWithoutAChoiceGetsTheDefaultBackgrounds) {
    const auto& defaults = WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths();
    ASSERT_FALSE(defaults.empty());
    // Drawing as many paths as there are defaults empties the bag, which lets the changed
    // preference below take effect at the next draw.
    EXPECT_EQ(Draw(*other, static_cast<int>(defaults.size())), std::multiset<std::string>(defaults.begin(), defaults.end()));
    otherPlayer->Preference().WorkBackgroundIds(std::vector<int32_t>{});
    EXPECT_EQ(Draw(*other, static_cast<int>(defaults.size())), std::multiset<std::string>(defaults.begin(), defaults.end()))
        << "an empty choice is no choice";
    otherPlayer->Preference().WorkBackgroundIds(std::vector<int32_t>{9999});
    EXPECT_EQ(Draw(*other, static_cast<int>(defaults.size())), std::multiset<std::string>(defaults.begin(), defaults.end()))
        << "a choice of only unknown ids still gives backgrounds";
}

TEST_F(WorkBackgroundBagTest, ABagIsSharedUntilEmptyAndResetRefillsFromTheCurrentChild) {
    const std::string first = Manager::Get(*chooser);
    const std::string next = Manager::Get(*other);
    // The chooser's draw leaves two of three paths, so the second draw cannot repeat the first,
    // whichever child asks.
    EXPECT_NE(next, first);
    EXPECT_TRUE(next == PathOf(103) || next == PathOf(105) || next == PathOf(108)) << "the bag is drawn on for another child";
    // One of the chooser's paths is still in the bag here; without the reset it would be dealt to
    // the other child.
    Manager::Reset();
    const auto& defaults = WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths();
    const std::string afterReset = Manager::Get(*other);
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), afterReset), defaults.end());
    EXPECT_EQ(Manager::Remaining().size(), defaults.size() - 1);
}

TEST_F(WorkBackgroundBagTest, EveryRowNamesAShippedBackgroundWithItsColourAndEntrance) {
    for (const auto& row : WorkBackgroundMasterTable::All()) {
        SCOPED_TRACE(row.Name());
        // Declared outside the assertion because the macro runs its statement in an inner block.
        std::shared_ptr<const Platform::Template> background;
        ASSERT_NO_THROW(background = Platform::Resources::Templates()->GetTemplate(row.TemplatePath()));
        Platform::Node* node = Platform::Instantiate(*background);
        auto* colour = node->GetComponent<WorkBackgroundComponent>();
        ASSERT_NE(colour, nullptr);
        EXPECT_NE(colour->Color(), Platform::Color(1, 1, 1, 1)) << "each background tints the camera";
        auto* in = node->GetComponent<TweenBackgroundIn>();
        ASSERT_NE(in, nullptr);
        EXPECT_NE(in->m_back.Get(), nullptr);
        Platform::DestroyImmediate(node);
    }
}

}  // namespace
}  // namespace MyProject
