#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"

namespace MyProject {

namespace NumberWorkDetail {
template <int Kind>
std::string TaskNumbersMaster<Kind>::ToString() const {
    return MasterJson::ToString(*this);
}
template <int Kind>
std::vector<TaskNumbersMaster<Kind>> TaskNumbersMaster<Kind>::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<TaskNumbersMaster<Kind>>(text, tableName);
}
template <int Kind>
std::shared_ptr<MasterTableObject<TaskNumbersMaster<Kind>>> TaskNumbersMaster<Kind>::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<TaskNumbersMaster<Kind>>(resourceName, &ParseTable);
}
template class TaskNumbersMaster<0>;
template class TaskNumbersMaster<1>;
template class TaskNumbersMaster<2>;
}  // namespace NumberWorkDetail

WorkNumberBoxCount1Master::WorkNumberBoxCount1Master(int taskId, std::vector<int> correctCount) : a(taskId), b(std::move(correctCount)) {}

std::string WorkNumberBoxCount1Master::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkNumberBoxCount1Master> WorkNumberBoxCount1Master::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkNumberBoxCount1Master>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkNumberBoxCount1Master, int>& BoxCore() {
    static KeyedResourceMasterTable<WorkNumberBoxCount1Master, int> table("work_number_box_count_1", "taskId", &WorkNumberBoxCount1Master::ParseTable,
                                                                          [](const WorkNumberBoxCount1Master& r) { return r.TaskId(); });
    return table;
}
ResourceMasterTable<WorkNumberBoxCount1PatternMaster>& PatternCore() {
    static ResourceMasterTable<WorkNumberBoxCount1PatternMaster> table("work_number_box_count_1_pattern", &WorkNumberBoxCount1PatternMaster::ParseTable);
    return table;
}
}  // namespace

const std::vector<WorkNumberBoxCount1Master>& WorkNumberBoxCount1MasterTable::All() { return BoxCore().All(); }
const std::vector<int>& WorkNumberBoxCount1MasterTable::TaskIds() { return BoxCore().Keys(); }
const WorkNumberBoxCount1Master* WorkNumberBoxCount1MasterTable::FindByTaskId(int taskId) { return BoxCore().FindBy(taskId); }
std::vector<const WorkNumberBoxCount1Master*> WorkNumberBoxCount1MasterTable::FindAllByTaskId(std::span<const int> taskIds) {
    return BoxCore().FindAllBy(taskIds);
}

WorkNumberBoxCount1PatternMaster::WorkNumberBoxCount1PatternMaster(std::string sample, int count, bool isRotate)
    : a(std::move(sample)), b(count), c(isRotate) {}

std::string WorkNumberBoxCount1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkNumberBoxCount1PatternMaster> WorkNumberBoxCount1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkNumberBoxCount1PatternMaster>(text, tableName);
}

const std::vector<WorkNumberBoxCount1PatternMaster>& WorkNumberBoxCount1PatternMasterTable::All() { return PatternCore().All(); }

const std::vector<WorkNumberBoxCount1PatternMaster>& WorkNumberBoxCount1PatternMasterTable::RotatedAll() {
    static const std::vector<WorkNumberBoxCount1PatternMaster> rotated = Rotate(All());
    return rotated;
}

std::vector<WorkNumberBoxCount1PatternMaster> WorkNumberBoxCount1PatternMasterTable::Rotate(std::span<const WorkNumberBoxCount1PatternMaster> rows) {
    std::vector<WorkNumberBoxCount1PatternMaster> out;
    for (const WorkNumberBoxCount1PatternMaster& row : rows) {
        if (!row.IsRotate()) {
            out.push_back(row);
            continue;
        }
        for (int turns = 0; turns < 3; ++turns)
            out.emplace_back(MyProjectUtils::RotateClockwise(row.Sample(), turns), row.Count(), row.IsRotate());
    }
    return out;
}

}  // namespace MyProject
