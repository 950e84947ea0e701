// The shipped theme works: every theme row has its 40 stages, every stage plays a mission the mission
// table holds, and every map background of a theme has a stage map layout the build ships. A missing
// one leaves a stage that cannot start or a map page that fails to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Engine.h"

using namespace MyProject;

namespace {

namespace fs = std::filesystem;

struct ThemeWorkContent : ::testing::Test {
    // The bundle settings (where the build's files are) live in an engine.
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};

    static nlohmann::json Source() {
        std::ifstream in(fs::path(MasterTest::ShippedRoot()) / "MasterSource" / "theme_work_data.json");
        return nlohmann::json::parse(in);
    }
    // The files the build writes into the theme bundle, beside the test program.
    static fs::path Built(const std::string& assetPath) { return fs::path(AssetBundleSetting::StreamingAssetsPath()) / "ThemeWorkData" / assetPath; }
    static std::vector<uint8_t> ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ThemeWorkContent, EveryThemeHasFortyStagesOverMissionsThatExist) {
    const nlohmann::json source = Source();
    std::set<std::string> listed;
    for (const nlohmann::json& theme : source["themes"]) {
        const std::string id = theme["themeWorkId"];
        listed.insert(id);
        ASSERT_EQ(theme["stages"].size(), static_cast<size_t>(MyProjectConst::THEME_WORK_STAGE_COUNT)) << id;
        int stageNumber = 0;
        for (const nlohmann::json& stage : theme["stages"]) {
            ++stageNumber;
            const std::string workId = stage[0];
            const int mission = stage[1];
            EXPECT_NE(WorkMasterTable::FindByWorkId(WorkId(workId)), nullptr) << id << " stage " << stageNumber << ": " << workId;
            EXPECT_GT(WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(WorkId(workId), MissionNumber(mission)).Count(), 0)
                << id << " stage " << stageNumber << ": " << workId << " mission " << mission;
        }
    }
    for (const ThemeWorkMaster& theme : ThemeWorkMasterTable::All()) EXPECT_TRUE(listed.count(theme.ThemeWorkId())) << theme.ThemeWorkId();
}

TEST_F(ThemeWorkContent, EveryMapBackgroundHasALayoutWithTenButtonPlaces) {
    // A theme's page without a row of its own takes the table's first row, so every row is some page.
    for (const ThemeWorkBackgroundMaster& page : ThemeWorkBackgroundMasterTable::All()) {
        const fs::path file = Built(page.ThemeWorkMapTextAssetPath());
        ASSERT_TRUE(fs::exists(file)) << page.WorkBackgroundId() << ": " << page.ThemeWorkMapTextAssetPath();
        const auto places = ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor::ReadButtonLocalPositions(ReadBytes(file), file.string());
        EXPECT_EQ(places.size(), 10u) << file;
        // The seal dialog shows as many seals as the default set holds.
        EXPECT_GE(page.SealIds().size(), MyProjectConst::DefaultSealIds().size()) << page.WorkBackgroundId();
        for (int sealId : page.SealIds()) EXPECT_NE(SealMasterTable::FindBySealIdCanBeNull(sealId), nullptr) << page.WorkBackgroundId() << ": " << sealId;
    }
}

TEST(ThemeWorkMapLayout, ABrokenLayoutIsRefused) {
    const std::vector<uint8_t> notGzip = {'{', '}'};
    EXPECT_ANY_THROW(ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor::ReadButtonLocalPositions(notGzip, "broken"));
}

}  // namespace
