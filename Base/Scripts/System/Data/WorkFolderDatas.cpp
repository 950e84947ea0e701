/*
 * Builds a folder object for each table row and keeps it in an owning vector, with a map from id
 * to raw pointer beside it. The vector carries the table order for the full list and the search by
 * work, while the map serves the lookup by id. Pointers and references handed out last as long as
 * this object.
 */
#include "Base/Scripts/System/Data/WorkFolderDatas.h"

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

WorkFolderDatas::WorkFolderDatas(const WorkDatas& workDatas, std::span<const std::string> hideWorkIds) {
    const std::unordered_set<std::string> hidden(hideWorkIds.begin(), hideWorkIds.end());
    std::unordered_map<std::string, size_t> position;
    for (const WorkFolderMaster& row : WorkFolderMasterTable::All()) {
        auto data = std::make_unique<WorkFolderData>(row, workDatas, hidden);
        // For an id already present, emplace changes nothing and returns the earlier entry, whose
        // slot is then overwritten. Rows A, B, A end as two folders, the second A in slot 0 and B
        // in slot 1.
        auto [it, added] = position.emplace(row.WorkFolderId(), m_ordered.size());
        if (added) m_ordered.push_back(std::move(data));
        else m_ordered[it->second] = std::move(data);
    }
    // The map is filled only after the loop, because replacing a slot destroys the earlier folder
    // and would leave its pointer dangling here.
    for (const auto& data : m_ordered) m_datas.emplace(data->WorkFolderId(), data.get());
}

WorkFolderDatas::~WorkFolderDatas() = default;

const WorkFolderData& WorkFolderDatas::operator[](const std::string& workFolderId) const {
    auto it = m_datas.find(workFolderId);
    if (it == m_datas.end()) throw Platform::KeyNotFoundException("no work folder \"" + workFolderId + "\"");
    return *it->second;
}

const WorkFolderData* WorkFolderDatas::FindByWorkId(const WorkId& workId) const {
    for (const auto& data : m_ordered)
        if (data->HasWorkId(workId)) return data.get();
    return nullptr;
}

std::vector<const WorkFolderData*> WorkFolderDatas::Datas() const {
    std::vector<const WorkFolderData*> out;
    out.reserve(m_ordered.size());
    for (const auto& data : m_ordered) out.push_back(data.get());
    return out;
}

}  // namespace MyProject
