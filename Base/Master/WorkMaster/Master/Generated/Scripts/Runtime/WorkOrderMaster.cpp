#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkOrderMaster::Import() { a1 = MasterText::IsNotBlank(b); }

namespace {
void Append(std::vector<WorkId>& out, const WorkOrderMaster& row) {
    if (!row.IsFolder()) {
        out.push_back(row.WorkId());
        return;
    }
    // A folder missing from the folder table contributes nothing instead of failing the whole menu.
    if (const WorkFolderMaster* folder = WorkFolderMasterTable::FindByWorkFolderId(row.WorkFolderId()))
        for (const std::string& id : folder->WorkIds()) out.emplace_back(id);
}
}  // namespace

const std::vector<WorkId>& WorkOrderMasterTable::WorkIds() {
    static const std::vector<WorkId> ids = WorkOrderMasterExtensionMethods::GetOrderedWorkIds(std::span<const WorkOrderMaster>(All()));
    return ids;
}

const std::vector<const WorkOrderMaster*>& WorkOrderMasterTable::EnabledAll() {
    struct Enabled {
        std::vector<const WorkOrderMaster*> rows;
        std::shared_ptr<MasterTableObject<WorkOrderMaster>> held;  // the rows pointed at outlive a reload
    };
    static const Enabled enabled = [] {
        Enabled e;
        for (const WorkOrderMaster& row : All())
            if (row.IsEnable()) e.rows.push_back(&row);
        e.held = WorkOrderMasterTableCore().Instance();
        return e;
    }();
    return enabled.rows;
}

std::vector<WorkId> WorkOrderMasterExtensionMethods::GetOrderedWorkIds(std::span<const WorkOrderMaster* const> rows) {
    std::vector<WorkId> out;
    for (const WorkOrderMaster* row : rows)
        if (row) Append(out, *row);
    return out;
}

std::vector<WorkId> WorkOrderMasterExtensionMethods::GetOrderedWorkIds(std::span<const WorkOrderMaster> rows) {
    std::vector<WorkId> out;
    for (const WorkOrderMaster& row : rows) Append(out, row);
    return out;
}

}  // namespace MyProject
