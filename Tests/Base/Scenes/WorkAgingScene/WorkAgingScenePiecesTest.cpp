/*
 * Checks three parts that aging runs rely on: the scene data's defaults, the button's shared
 * enable table, and the scope that silences the players. The volume tests share a fixture that
 * puts the players on one node and saves option volumes first. A test can then tell silence from
 * the saved levels and see which players a disposal reached.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Base/Scenes/WorkAgingScene/Scripts/Scope/VolumeScope.h"
#include "Base/Scenes/WorkAgingScene/Scripts/SceneData/WorkAgingSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace {

using namespace MyProject;

TEST(WorkAgingSceneData, MadeWithoutArgumentsItCoversAllWorksOfEveryTypeAndLevel) {
    const WorkAgingSceneData data;
    EXPECT_EQ(data.WorkAgingSceneType(), WorkAgingSceneType::ALL);
    EXPECT_EQ(data.WorkTypes(), (std::vector<WorkType>{WorkType::MOJI, WorkType::KAZU, WorkType::CHIE}));
    EXPECT_EQ(data.WorkLevels(), (std::vector<int>{1, 2, 3, 4, 5}));
    const WorkAgingSceneData update(WorkAgingSceneType::UPDATE, true);
    EXPECT_EQ(update.WorkAgingSceneType(), WorkAgingSceneType::UPDATE);
    EXPECT_TRUE(update.IsLocal());
}

TEST(UIAgingButton, TheEnableTableIsOneMapPerRun) {
    {
        Platform::Engine engine;
        std::map<std::string, bool>& table = Sorvel::UIAgingButton::IsEnableTable();
        EXPECT_TRUE(table.empty());
        table["WORK"] = true;
        // The addresses are compared, so a getter that handed out a separate map on each call
        // would fail even with equal contents.
        EXPECT_EQ(&Sorvel::UIAgingButton::IsEnableTable(), &table);
        EXPECT_TRUE(Sorvel::UIAgingButton::IsEnableTable().at("WORK"));
        EXPECT_FALSE(static_cast<bool>(Sorvel::UIAgingButton::CanClick())) << "the app sets no hook of its own here";
    }
    // The first engine was destroyed at the closing brace above, so the "WORK" entry must not be
    // seen from this one.
    Platform::Engine next;
    EXPECT_TRUE(Sorvel::UIAgingButton::IsEnableTable().empty()) << "a new run starts empty";
}

// The three players registered as the app registers them, with the option settings saved.
class VolumeScopeTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Members are initialised in declaration order, so the node is created after the fixture's
    // engine. The two declarations must keep this order.
    Platform::Node* audio = Platform::Node::Create("Audio");
    void SetUp() override {
        BgmPlayer::SetInstance(audio, audio->AddComponent<BgmPlayer>());
        SePlayer::SetInstance(audio, audio->AddComponent<SePlayer>());
        VoicePlayer::SetInstance(audio, audio->AddComponent<VoicePlayer>());
        // The first three numbers are percentages in the order of Volumes(): 80, 50 and 100 are
        // read back as 0.8, 0.5 and 1.0.
        OptionSaveDataManager::Save(80, 50, 100, false);
    }
    static std::vector<float> Volumes() {
        return {BgmPlayer::Instance()->OptionVolume(), SePlayer::Instance()->OptionVolume(), VoicePlayer::Instance()->OptionVolume()};
    }
};

TEST_F(VolumeScopeTest, ARunIsSilentAndTheSavedVolumesComeBackOnce) {
    VolumeScope scope;
    EXPECT_EQ(Volumes(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    scope.Dispose();
    EXPECT_EQ(Volumes(), (std::vector<float>{0.8f, 0.5f, 1.0f}));
    // A change after the run is not undone by a second disposal.
    BgmPlayer::SetOptionVolume(0.25f);
    scope.Dispose();
    // 0.25 differs from both the silent 0 and the saved 0.8, so a second restore would show here.
    EXPECT_FLOAT_EQ(BgmPlayer::Instance()->OptionVolume(), 0.25f);
}

TEST_F(VolumeScopeTest, AMissingPlayerEndsTheRestoringWithoutAnError) {
    VolumeScope scope;
    Platform::Destroy(audio->GetComponent<SePlayer>());
    engine.Step();
    ASSERT_EQ(SePlayer::Instance(), nullptr);
    EXPECT_NO_THROW(scope.Dispose());
    // The music is restored before the missing player is reached, so it is back at 0.8.
    EXPECT_FLOAT_EQ(BgmPlayer::Instance()->OptionVolume(), 0.8f);
    EXPECT_FLOAT_EQ(VoicePlayer::Instance()->OptionVolume(), 0.0f) << "the voice comes after the missing player";
}

}  // namespace
