#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// The parsed mission file: every task row in file order.
class WorkMissionMasterTableObject final {
public:
    explicit WorkMissionMasterTableObject(std::vector<WorkMissionMaster> rows) : a(std::move(rows)) {}
    const std::vector<WorkMissionMaster>& All() const { return a; }
    // The rows of a mission file's text {"a": [...]}; failures name the table, the row and the field.
    static WorkMissionMasterTableObject Parse(const std::string& text);

private:
    std::vector<WorkMissionMaster> a;
};

// The task rows of one mission, in file order.
class WorkMissionMasters final {
public:
    explicit WorkMissionMasters(std::vector<const WorkMissionMaster*> values) : m_values(std::move(values)) {}
    int Count() const { return static_cast<int>(m_values.size()); }
    // Logs "<count>, <index>" and throws IndexOutOfRangeException outside 0..Count - 1.
    const WorkMissionMaster& Item(int index) const;
    const WorkMissionMaster& operator[](int index) const { return Item(index); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::vector<const WorkMissionMaster*> m_values;
};



// "Master/work_mission": gzip-compressed JSON, read and grouped by mission once.
class WorkMissionMasterTable final {
public:
    struct Key {
        std::string WorkId;
        int MissionNumber = 0;
        friend bool operator==(const Key& x, const Key& y) { return x.MissionNumber == y.MissionNumber && x.WorkId == y.WorkId; }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept { return std::hash<std::string>()(key.WorkId) * 31u + static_cast<size_t>(key.MissionNumber); }
    };

    WorkMissionMasterTable() = delete;
    static const std::vector<WorkMissionMaster>& All();
    // KeyNotFoundException for a mission without rows.
    static const WorkMissionMasters& FindAllByWorkIdAndMissionNumber(const MyProject::WorkId& workId, MyProject::MissionNumber missionNumber);
};

// The state behind WorkMissionMasterTable; tests make their own over other resource folders. The rows
// are read again when the resource folder has changed since they were read.
class WorkMissionMasterTableCore final {
public:
    WorkMissionMasterTableCore();
    ~WorkMissionMasterTableCore();
    // A missing file, damaged gzip or JSON fails (logged) and leaves the table unloaded.
    const std::vector<WorkMissionMaster>& All();
    const WorkMissionMasters& FindAllByWorkIdAndMissionNumber(const MyProject::WorkId& workId, MyProject::MissionNumber missionNumber);
    int LoadCount() const { return m_loadCount; }

private:
    const WorkMissionMasterTableObject& Load();
    std::unique_ptr<WorkMissionMasterTableObject> m_table;
    std::unique_ptr<std::unordered_map<WorkMissionMasterTable::Key, WorkMissionMasters, WorkMissionMasterTable::KeyHash>> m_index;
    int m_loadCount = 0;
    std::string m_root;  // the resource folder the rows were read from
};

}  // namespace MyProject
