/*
 * Loads the compressed mission table on demand and serves its rows either whole or grouped by work
 * and mission. The static table functions pass through one shared core, which keeps the parsed
 * rows, an index of pointers into them and the resource root they came from. Each access goes
 * through Load first, which drops rows and index when the root has changed. References handed out
 * earlier therefore hold only until such a reload.
 */
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include <optional>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {
constexpr const char* TABLE_NAME = "work_mission";
constexpr const char* RESOURCE_NAME = "Master/work_mission";

// Built on the first call, so no table state exists before something asks for it.
WorkMissionMasterTableCore& Core() {
    static WorkMissionMasterTableCore core;
    return core;
}
}  // namespace

WorkMissionMasterTableObject WorkMissionMasterTableObject::Parse(const std::string& text) {
    return WorkMissionMasterTableObject(MasterJson::ParseRowArray<WorkMissionMaster>(text, TABLE_NAME, "a", "no row array a"));
}

const WorkMissionMaster& WorkMissionMasters::Item(int index) const {
    // The signed index is checked before the cast, since -1 would otherwise turn into a huge
    // size_t.
    if (index < 0 || index >= Count()) {
        Platform::Log::Error(std::to_string(Count()) + ", " + std::to_string(index));
        throw Platform::IndexOutOfRangeException();
    }
    return *m_values[static_cast<size_t>(index)];
}

const WorkMissionMasters& WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(const MyProject::WorkId& workId,
                                                                                  MyProject::MissionNumber missionNumber) {
    return Core().FindAllByWorkIdAndMissionNumber(workId, missionNumber);
}

WorkMissionMasterTableCore::WorkMissionMasterTableCore() = default;
WorkMissionMasterTableCore::~WorkMissionMasterTableCore() = default;

const WorkMissionMasterTableObject& WorkMissionMasterTableCore::Load() {
    // Another resource folder (a test's) has missions of its own: the rows read from the last one go.
    if (m_table && m_root != Platform::Resources::Root()) {
        // The index must go with the table: its groups point at rows the table owns.
        m_index.reset();
        m_table.reset();
    }
    if (m_table) return *m_table;
    auto asset = Sorvel::ResourcesWithLog::Load<Platform::TextAsset>(RESOURCE_NAME);
    if (!asset) throw MasterTableMissingException(std::string(RESOURCE_NAME) + " のマスタが見つかりません");
    try {
        const std::string text = Sorvel::GZipCompressor::Decompress(asset->bytes(), RESOURCE_NAME);
        // Assigned only once decompressing and parsing have succeeded. After a failure m_table is
        // still null, so the next call tries the load again.
        m_table = std::make_unique<WorkMissionMasterTableObject>(WorkMissionMasterTableObject::Parse(text));
        m_root = Platform::Resources::Root();
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
        // Rethrows the same exception with its type intact, so callers can still tell the failures
        // apart.
        throw;
    }
    // Counts successful loads only; calls answered from the kept table do not reach this line.
    ++m_loadCount;
    return *m_table;
}

const std::vector<WorkMissionMaster>& WorkMissionMasterTableCore::All() { return Load().All(); }

const WorkMissionMasters& WorkMissionMasterTableCore::FindAllByWorkIdAndMissionNumber(const MyProject::WorkId& workId,
                                                                                      MyProject::MissionNumber missionNumber) {
    using Key = WorkMissionMasterTable::Key;
    // Has to run before m_index is tested, because a changed root makes Load clear the index. In
    // the other order a lookup could go to an index of rows already freed.
    const std::vector<WorkMissionMaster>& rows = Load().All();
    if (!m_index) {
        std::unordered_map<Key, std::vector<const WorkMissionMaster*>, WorkMissionMasterTable::KeyHash> groups;
        // Rows are added in file order, which each group keeps. Three rows for missions 1, 1 and 2
        // of one work give a group of two and a group of one.
        for (const WorkMissionMaster& row : rows) groups[Key{row.WorkId(), row.MissionNumber()}].push_back(&row);
        auto index = std::make_unique<std::unordered_map<Key, WorkMissionMasters, WorkMissionMasterTable::KeyHash>>();
        index->reserve(groups.size());
        // A WorkMissionMasters takes its complete list at construction, hence the separate
        // gathering pass before this one.
        for (auto& [key, values] : groups) index->emplace(key, WorkMissionMasters(std::move(values)));
        // Stored last, so an exception while grouping leaves no half-filled index behind.
        m_index = std::move(index);
    }
    auto it = m_index->find(Key{workId.Value(), missionNumber.Value()});
    if (it == m_index->end())
        throw Platform::KeyNotFoundException("The given key '" + workId.Value() + ", " + std::to_string(missionNumber.Value()) +
                                             "' was not present in the dictionary.");
    return it->second;
}

const std::vector<WorkMissionMaster>& WorkMissionMasterTable::All() { return Core().All(); }

}  // namespace MyProject
