// The shipped theme works: every theme row has its 40 stages, every stage plays a mission the mission
// table holds, and every map background of a theme has a stage map layout the build ships. A missing
// one leaves a stage that cannot start or a map page that fails to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <glm/geometric.hpp>

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Engine.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"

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

// Theme select lists the enabled folders and each folder its themes: a theme in no enabled folder cannot
// be reached, and a folder listing another kind's theme shows it twice.
TEST_F(ThemeWorkContent, EveryThemeSitsInOneEnabledFolderOfItsKind) {
    std::map<std::string, std::string> folderOf;
    for (const ThemeWorkFolderMaster& folder : ThemeWorkFolderMasterTable::All()) {
        if (!folder.IsEnable()) continue;
        for (const std::string& id : folder.ThemeWorkIds()) {
            SCOPED_TRACE(folder.ThemeWorkFolderId() + " lists " + id);
            const ThemeWorkMaster* theme = ThemeWorkMasterTable::FindByThemeWorkId(id);
            ASSERT_NE(theme, nullptr);
            EXPECT_EQ(theme->ThemeWorkType(), folder.ThemeWorkType());
            const auto [at, isNew] = folderOf.emplace(id, folder.ThemeWorkFolderId());
            EXPECT_TRUE(isNew) << "also in " << at->second;
        }
    }
    for (const ThemeWorkMaster& theme : ThemeWorkMasterTable::All()) {
        EXPECT_TRUE(folderOf.contains(theme.ThemeWorkId())) << theme.ThemeWorkId() << " is in no enabled folder";
        EXPECT_TRUE(theme.IsEnable()) << theme.ThemeWorkId() << ": the first folder that lists it is off";
    }
}

TEST_F(ThemeWorkContent, EveryMapBackgroundHasALayoutWithTenButtonPlaces) {
    // A theme's page without a row of its own takes the table's first row, so every row is some page.
    for (const ThemeWorkBackgroundMaster& page : ThemeWorkBackgroundMasterTable::All()) {
        const fs::path file = Built(page.ThemeWorkMapTextAssetPath());
        ASSERT_TRUE(fs::exists(file)) << page.WorkBackgroundId() << ": " << page.ThemeWorkMapTextAssetPath();
        const auto places = ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor::ReadButtonLocalPositions(ReadBytes(file), file.string());
        EXPECT_EQ(places.size(), 10u) << file;
        // A segment without its curve would be drawn straight: every one has two knots with handles.
        const auto curves = ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor::ReadSplines(ReadBytes(file), file.string());
        ASSERT_EQ(curves.size(), 10u) << file;
        for (size_t i = 0; i < curves.size(); ++i) {
            ASSERT_TRUE(curves[i].has_value()) << file << " curve " << i;
            ASSERT_EQ(curves[i]->m_Knots.size(), 2u) << file << " curve " << i;
            EXPECT_GT(glm::length(curves[i]->m_Knots[0].TangentOut) + glm::length(curves[i]->m_Knots[1].TangentIn), 1.0f) << file << " curve " << i;
        }
        // The seal dialog shows as many seals as the default set holds.
        EXPECT_GE(page.SealIds().size(), MyProjectConst::DefaultSealIds().size()) << page.WorkBackgroundId();
        for (int sealId : page.SealIds()) EXPECT_NE(SealMasterTable::FindBySealIdCanBeNull(sealId), nullptr) << page.WorkBackgroundId() << ": " << sealId;
    }
}

TEST(ThemeWorkMapLayout, ABrokenLayoutIsRefused) {
    const std::vector<uint8_t> notGzip = {'{', '}'};
    EXPECT_ANY_THROW(ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor::ReadButtonLocalPositions(notGzip, "broken"));
}

// A null curve keeps the segment's curve as it is; one that is no object is refused, naming the file.
TEST(ThemeWorkMapLayout, ANullCurveIsSkippedAndAWrongOneRefused) {
    using Editor = ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor;
    auto packed = [](const std::string& json) { return ResourcesTest::GzipOf(json); };
    const auto curves = Editor::ReadSplines(packed(R"({"a": [], "b": [null, {"m_Knots": [{"TangentOut": {"x": 5, "y": 1, "z": 0}}, {}]}]})"), "layout");
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_FALSE(curves[0].has_value());
    ASSERT_TRUE(curves[1].has_value());
    EXPECT_EQ(curves[1]->m_Knots.at(0).TangentOut, glm::vec3(5, 1, 0));
    try {
        Editor::ReadSplines(packed(R"({"a": [], "b": [3]})"), "layout 7");
        ADD_FAILURE() << "a number taken for a curve";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("layout 7"), std::string::npos) << e.what();
    }
}

}  // namespace
