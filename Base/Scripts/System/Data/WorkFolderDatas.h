#pragma once
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class WorkDatas;
class WorkFolderData;

// Every work folder of the folder table for one child, in table order.
class WorkFolderDatas final {
public:
    // A later folder row with an id already seen replaces the earlier one in its place.
    WorkFolderDatas(const WorkDatas& workDatas, std::span<const std::string> hideWorkIds);
    ~WorkFolderDatas();
    WorkFolderDatas(const WorkFolderDatas&) = delete;
    WorkFolderDatas& operator=(const WorkFolderDatas&) = delete;

    // Throws KeyNotFoundException for a folder id not held.
    const WorkFolderData& operator[](const std::string& workFolderId) const;
    // The first folder in table order that lists the work; nullptr when none does.
    const WorkFolderData* FindByWorkId(const WorkId& workId) const;
    std::vector<const WorkFolderData*> Datas() const;

private:
    std::vector<std::unique_ptr<WorkFolderData>> m_ordered;
    std::unordered_map<std::string, const WorkFolderData*> m_datas;
};

}  // namespace MyProject
