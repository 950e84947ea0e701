// The shipped theme works' stages: every theme has its 40 stages, and every stage names a work on the
// enabled menu that opens as the work host opens it and a mission of it that has tasks, with no stage
// repeating another. A stage that breaks this shows a button whose work cannot start; the first stage of
// each theme is also played to its clear.
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Content/WorkOpens.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

nlohmann::json ShippedStageLists() {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "MasterSource" / "theme_work_data.json");
    return nlohmann::json::parse(in);
}

bool MissionHasTasks(const std::string& workId, int mission) {
    try {
        return WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(WorkId(workId), MissionNumber(mission)).Count() > 0;
    } catch (const Platform::KeyNotFoundException&) {
        return false;
    }
}

// Why the stages of a stage-list source cannot all start, one line each; none when they can.
std::vector<std::string> StageFaults(const nlohmann::json& source) {
    const std::map<std::string, std::string> menu = WorkOpens::EnabledMenuWorks();
    std::map<std::string, std::string> whyNot;
    std::vector<std::string> faults;
    for (const nlohmann::json& theme : source.at("themes")) {
        const std::string id = theme.at("themeWorkId");
        const nlohmann::json& stages = theme.at("stages");
        if (stages.size() != static_cast<size_t>(MyProjectConst::THEME_WORK_STAGE_COUNT))
            faults.push_back(id + " has " + std::to_string(stages.size()) + " stages");
        std::set<std::pair<std::string, int>> played;
        for (size_t k = 0; k < stages.size(); ++k) {
            const std::string workId = stages[k].at(0);
            const int mission = stages[k].at(1);
            const std::string stage = id + " stage " + std::to_string(k + 1) + " (" + workId + " mission " + std::to_string(mission) + "): ";
            if (!menu.count(workId)) faults.push_back(stage + "not a work on the enabled menu");
            auto why = whyNot.find(workId);
            if (why == whyNot.end()) why = whyNot.emplace(workId, WorkOpens::WhyItDoesNotOpen(workId)).first;
            if (!why->second.empty()) faults.push_back(stage + why->second);
            else if (!MissionHasTasks(workId, mission)) faults.push_back(stage + "the mission has no task");
            if (!played.emplace(workId, mission).second) faults.push_back(stage + "plays what an earlier stage plays");
        }
    }
    return faults;
}

class ThemeStages : public ::testing::Test {
protected:
    ThemeStages() { Platform::Log::SetEcho(false); }
    ~ThemeStages() override { Platform::Log::SetEcho(true); }
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
};

}  // namespace

TEST_F(ThemeStages, EveryShippedStageStartsAndEveryThemeHasItsStages) {
    const nlohmann::json source = ShippedStageLists();
    EXPECT_EQ(StageFaults(source), std::vector<std::string>{});
    std::set<std::string> listed;
    for (const nlohmann::json& theme : source.at("themes")) listed.insert(theme.at("themeWorkId").get<std::string>());
    for (const ThemeWorkMaster& theme : ThemeWorkMasterTable::All()) EXPECT_TRUE(listed.count(theme.ThemeWorkId())) << theme.ThemeWorkId() << " has no stage list";
}

TEST_F(ThemeStages, TheCheckNamesTheStageThatCannotStart) {
    // A short theme whose second stage names a work that is not there, and one that plays a stage twice.
    const nlohmann::json source = nlohmann::json::parse(R"({"themes": [
        {"themeWorkId": "short", "stages": [["number_addition_and_1", 1], ["no_such_work", 1]]},
        {"themeWorkId": "twice", "stages": [["number_addition_and_1", 1], ["number_addition_and_1", 1]]}]})");
    const std::vector<std::string> faults = StageFaults(source);
    const std::vector<std::string> expected{
        "short has 2 stages",
        "short stage 2 (no_such_work mission 1): not a work on the enabled menu",
        "short stage 2 (no_such_work mission 1): no rows for mission 1",
        "twice has 2 stages",
        "twice stage 2 (number_addition_and_1 mission 1): plays what an earlier stage plays",
    };
    EXPECT_EQ(faults, expected);
    // A work of the test rows that has two missions of ten does not open, whatever its stage's mission.
    const nlohmann::json testWork = nlohmann::json::parse(std::string(R"({"themes": [{"themeWorkId": "t", "stages": [[")") + TestWork::TEST_WORK_ID + R"(", 1]]}]})");
    const std::vector<std::string> testFaults = StageFaults(testWork);
    ASSERT_EQ(testFaults.size(), 3u) << ::testing::PrintToString(testFaults);
    EXPECT_NE(testFaults[1].find("not a work on the enabled menu"), std::string::npos) << testFaults[1];
    EXPECT_NE(testFaults[2].find("mission 3"), std::string::npos) << testFaults[2];
}

// The first stage of every theme is played as a child plays it, through the host to the clear.
TEST(ThemeFirstStages, EveryThemesFirstStageStartsAndClears) {
    std::map<std::string, const PlayableWork*> playable;
    {
        WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
        Platform::Engine engine;
        for (const PlayableWork& work : PlayableWorks()) playable[work.workId] = &work;
    }
    for (const nlohmann::json& theme : ShippedStageLists().at("themes")) {
        const std::string id = theme.at("themeWorkId");
        const std::string workId = theme.at("stages").at(0).at(0);
        const int mission = theme.at("stages").at(0).at(1);
        SCOPED_TRACE(id + " stage 1: " + workId);
        const auto work = playable.find(workId);
        ASSERT_NE(work, playable.end());
        ASSERT_NE(work->second->finder, nullptr) << work->second->unanswered;
        Platform::Log::SetEcho(false);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        WorkPlayerSupport::PlayOptions options;
        options.sceneName = work->second->sceneName;
        const auto result = player.Play(WorkId(workId), MissionNumber(mission), work->second->finder(), {0, 0, 0, 0, 0}, options);
        Platform::Log::SetEcho(true);
        EXPECT_EQ(result.failure, "");
        EXPECT_EQ(result.workResult, WorkResult::AllCorrect);
        EXPECT_EQ(result.storedPlayLogs, 1);
        EXPECT_TRUE(result.storedCompleted);
    }
}

}  // namespace MyProject
