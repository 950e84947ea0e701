#include <optional>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/PlayedDevices.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {


// The rows' ids in table order, for naming the cases: every test process lists them, and only the
// processes that play a work pay for finding the finders.
const std::vector<std::string>& RowIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out{TestWork::TEST_WORK_ID};
        for (std::string& id : ShippedWorkIds()) out.push_back(std::move(id));
        return out;
    }();
    return ids;
}

class PlayableWorkTest : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(PlayableWorkTest, MissionOnePlaysToTheClear) {
    const size_t row = std::get<0>(GetParam());
    ASSERT_LT(row, RowIds().size());
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    const PlayableWork work = PlayableWorkAt(row);
    const PlayedAs& as = kPlayedDevices[std::get<1>(GetParam())];
    ASSERT_EQ(work.workId, RowIds()[row]);
    ASSERT_NE(work.finder, nullptr) << work.unanswered;
    Platform::Log::SetEcho(false);
    // The music and sound-effect players say so when a clip a screen asks for is not there.
    std::string missingSounds;
    const uint64_t logId = Platform::Log::Subscribe([&](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Warning && (message.find("の se が見つかりません") != std::string::npos || message.find("の bgm が見つかりません") != std::string::npos))
            missingSounds += message + "\n";
    });
    player.PlayAs(as.device);
    WorkPlayerSupport::PlayOptions options;
    options.sceneName = work.sceneName;
    const auto result = player.Play(WorkId(work.workId), MissionNumber(1), work.finder(), {0, 1, 0, 0, 0}, options);
    Platform::Log::Unsubscribe(logId);
    Platform::Log::SetEcho(true);
    EXPECT_EQ(result.failure, "") << work.workId << " " << as.name;
    EXPECT_EQ(missingSounds, "") << work.workId << " " << as.name;
    EXPECT_EQ(result.workResult, work.oneWrongResult) << work.workId << " " << as.name;
    EXPECT_EQ(result.storedPlayLogs, 1) << work.workId << " " << as.name;
    EXPECT_EQ(result.missionSelectLoads, 1) << work.workId << " " << as.name;
}

INSTANTIATE_TEST_SUITE_P(EveryWork, PlayableWorkTest,
                         ::testing::Combine(::testing::Range<size_t>(0, RowIds().size()), ::testing::Range<size_t>(0, kPlayedDeviceCount)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                             return RowIds()[std::get<0>(info.param)] + "_" + kPlayedDevices[std::get<1>(info.param)].name;
                         });

TEST(PlayableWorks, EveryShippedWorkWhoseTemplatesAllExistHasARow) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    Platform::Log::SetEcho(false);
    std::set<std::string> listed, testWorks;
    for (const PlayableWork& work : PlayableWorks()) listed.insert(work.workId);
    for (const auto& content : TestWork::AllContents())
        for (const auto& row : content.missions) testWorks.insert(row.workId);
    // The shipped works in table order, and those with a pattern whose template is missing.
    std::vector<std::string> order;
    std::set<std::string> incomplete;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        if (std::find(order.begin(), order.end(), row.WorkId()) == order.end()) order.push_back(row.WorkId());
        const std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(row.PatternId());
        if (!pattern || !Platform::Resources::Load<Platform::TemplateAsset>(pattern->templatePath)) incomplete.insert(row.WorkId());
    }
    Platform::Log::SetEcho(true);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(incomplete.count(TestWork::TEST_WORK_ID), 0u) << "the test work's own template must be found";
    EXPECT_TRUE(listed.count(TestWork::TEST_WORK_ID));
    const std::vector<std::string>& testers = TesterWorks();
    const auto onMenu = WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll());
    for (const std::string& workId : testers) {
        EXPECT_NE(std::find(order.begin(), order.end(), workId), order.end()) << workId << " ships with missions";
        EXPECT_FALSE(listed.count(workId)) << workId << " is for testers: the menu's rows do not play it";
        EXPECT_EQ(std::find(onMenu.begin(), onMenu.end(), WorkId(workId)), onMenu.end()) << workId << " is for testers, not on the menu";
    }
    // A work on the menu is one of the family's own, under its category: the testers' works have none.
    for (const WorkId& id : onMenu) {
        const WorkMaster* row = WorkMasterTable::FindByWorkId(id);
        ASSERT_NE(row, nullptr) << id.Value();
        EXPECT_FALSE(row->WorkCategories().empty()) << id.Value() << " is on the menu under no category";
    }
    for (const std::string& workId : order)
        if (!incomplete.count(workId) && !testWorks.count(workId) && std::find(testers.begin(), testers.end(), workId) == testers.end()) {
            EXPECT_TRUE(listed.count(workId)) << workId << " can be played but is not on the menu, which the rows of PlayableWorks come from";
        }
}

// Every card a child can open is played above: a work on the menu that the table does not play, or
// whose class registered no finder, fails here rather than being left out.
TEST(PlayableWorks, EveryWorkOnTheMenuIsPlayedByTheTable) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    std::map<std::string, const PlayableWork*> listed;
    for (const PlayableWork& work : PlayableWorks()) listed[work.workId] = &work;
    const auto onMenu = WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll());
    ASSERT_FALSE(onMenu.empty());
    for (const WorkId& id : onMenu) {
        const auto row = listed.find(id.Value());
        if (row == listed.end()) ADD_FAILURE() << id.Value() << " is on the menu but no row of PlayableWorks plays it";
        else EXPECT_NE(row->second->finder, nullptr) << row->second->unanswered;
    }
}

// One table of one family gone from the resources, or there but cut in half: the work whose row names it
// no longer opens and is on no menu, and every other work on the menu stays there (a work on the menu
// always plays).
TEST(PlayableWorks, AWorkWhoseTableIsGoneOrDamagedLeavesTheMenuAndTheOthersStay) {
    namespace fs = std::filesystem;
    const std::string table = "work_slide_puzzle_1", workId = "slide_puzzle_1";
    const fs::path shipped = fs::absolute(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources");
    ASSERT_TRUE(fs::is_regular_file(shipped / "Master" / (table + ".json")));
    auto menu = [] {
        std::vector<std::string> ids;
        for (const WorkId& id : WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll())) ids.push_back(id.Value());
        return ids;
    };
    std::vector<std::string> whole;
    {
        WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
        Platform::Engine engine;
        whole = menu();
    }
    ASSERT_NE(std::find(whole.begin(), whole.end(), workId), whole.end()) << workId << " is not on the whole menu";
    std::vector<std::string> expected = whole;
    std::erase(expected, workId);

    for (const bool cut : {false, true}) {
        const char* what = cut ? "cut in half" : "gone";
        TestSupport::TempFolder copy{"resources-table-damaged"};
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Master") fs::create_symlink(entry.path(), copy.Path() / entry.path().filename());
        fs::create_directories(copy.Path() / "Master");
        for (const auto& entry : fs::directory_iterator(shipped / "Master")) {
            if (entry.path().filename() != table + ".json") {
                fs::create_symlink(entry.path(), copy.Path() / "Master" / entry.path().filename());
            } else if (cut) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                text.resize(text.size() / 2);
                std::ofstream(copy.Path() / "Master" / entry.path().filename(), std::ios::binary) << text;
            }
        }
        std::vector<std::string> without;
        Platform::Log::SetEcho(false);
        try {
            WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents(), copy.Path());
            Platform::Engine engine;
            without = menu();
            EXPECT_FALSE(WorkOrderMasterExtensionMethods::IsPlayable(WorkId(workId))) << what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the menu was not worked out with " << table << " " << what << ": " << e.what();
        }
        Platform::Log::SetEcho(true);
        EXPECT_EQ(without, expected) << what;
    }
}

// A work whose controller class registered no finder has none, and says which work, kind and class;
// so does one whose template is not there.
TEST(PlayableWorks, AWorkWhoseClassRegisteredNoFinderIsNamed) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    Platform::Log::SetEcho(false);
    const struct {
        const char* workId;
        const char* patternId;
        std::vector<std::string> named;
    } cases[] = {
        {TestWork::THROWING_WORK_ID, "test_throwing_work_1", {"work test_throwing_work ", "a template of its own", "class ThrowingWork", "no answer registered"}},
        {TestWork::MISSING_TEMPLATE_WORK_ID, "test_missing_template_work_1", {"work test_missing_template_work ", "Work/NoSuchWork", "class none found"}},
    };
    for (const auto& c : cases) {
        const PlayableWork work = PlayableWorkOf(c.workId, "WorkMixScene", c.patternId);
        EXPECT_EQ(work.finder, nullptr) << c.workId;
        for (const std::string& part : c.named) EXPECT_NE(work.unanswered.find(part), std::string::npos) << work.unanswered;
    }
    Platform::Log::SetEcho(true);
}

// A child reaches a work only through the menu: every playable work that ships is on an enabled row
// of the menu order (alone or in a folder) and its card has a picture that loads.
TEST(PlayableWorks, EveryShippedPlayableWorkIsOnTheMenuWithAThumbnail) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    std::set<std::string> onMenu;
    for (const WorkId& id : WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll())) onMenu.insert(id.Value());
    for (const PlayableWork& work : PlayableWorks()) {
        if (std::string(work.workId) == TestWork::TEST_WORK_ID) continue;
        EXPECT_TRUE(onMenu.count(work.workId)) << work.workId << " is missing from Master/work_order";
        const WorkMaster* row = WorkMasterTable::FindByWorkIdCanBeNull(WorkId(work.workId));
        ASSERT_NE(row, nullptr) << work.workId;
        EXPECT_TRUE(row->HasThumbnail()) << work.workId << " has no thumbnail file";
        EXPECT_TRUE(row->HasThumbnail() && Platform::Resources::Load<Platform::Sprite>(WorkThumbnailImage::ResourcePathOf(row->ThumbnailSpriteResourcesPath())))
            << work.workId << ": " << row->ThumbnailSpriteResourcesPath() << " is not drawn";
    }
}

}  // namespace
}  // namespace MyProject
