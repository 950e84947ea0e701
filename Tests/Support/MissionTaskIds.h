#pragma once
// The task ids the shipped missions give a work, read from the readable mission source the build packs.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace TestSupport {

inline std::set<int> MissionTaskIds(const std::string& workId) {
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "MasterSource" / "work_mission.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json source = nlohmann::json::parse(text.str());
    std::set<int> ids;
    for (const auto& work : source["works"])
        if (work["workId"] == workId)
            for (const auto& mission : work["missions"])
                for (const auto& task : mission) ids.insert(task[1].get<int>());
    return ids;
}

}  // namespace TestSupport
