#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

// What the content tests of the subtraction works read of the shipped files: the missions of a work and
// the controller of a task template.
namespace SubtractShippedRows {

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, true, true);
}

// The task ids the ten missions of a work ask, five each on the work's one pattern.
inline std::vector<int> MissionTaskIds(const std::string& workId) {
    std::vector<int> ids;
    int missions = 0;
    const nlohmann::json source = ReadJson(MasterTest::RepoDir() / "Resources" / "MasterSource" / "work_mission.json");
    for (const auto& work : source["works"]) {
        if (work["workId"] != workId) continue;
        for (const auto& mission : work["missions"]) {
            ++missions;
            EXPECT_EQ(mission.size(), 5u) << workId;
            for (const auto& task : mission) {
                EXPECT_EQ(task[0], workId + "_1");
                ids.push_back(task[1].get<int>());
            }
        }
    }
    EXPECT_EQ(missions, 10) << workId;
    return ids;
}

inline nlohmann::json Template(const std::string& templateName) {
    return ReadJson(MasterTest::RepoDir() / "Resources" / "Work" / "Common" / "NumberSubtract" / (templateName + ".template.json"));
}

// The first component of a template, its controller.
inline nlohmann::json Controller(const std::string& templateName) { return Template(templateName)["components"][0]; }

// The task table and the problem table a work draws from: its row's "tasks" and "problems" when the
// work is a row (no problem table when the row names none), else its template controller's m_masterTable and
// m_patternMasterTable.
struct TablePaths {
    std::string tasks;
    std::string problems;
};
inline TablePaths Tables(const std::string& workId, const std::string& templateName) {
    if (const MyProject::WorkRow* row = MyProject::WorkRows::FindShipped(workId + "_1"))
        return {row->TablePath("tasks"), row->HasTable("problems") ? row->TablePath("problems") : ""};
    const nlohmann::json controller = Controller(templateName);
    return {controller["m_masterTable"], controller["m_patternMasterTable"]};
}

}  // namespace SubtractShippedRows
