#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// One place of the work menu: a single work, or a folder of works.
class WorkOrderMaster final {
public:
    WorkOrderMaster(MyProject::WorkId workId, std::string workFolderId, bool isEnable, bool isOrder);

    MyProject::WorkId WorkId() const { return MyProject::WorkId(a); }
    const std::string& WorkFolderId() const { return b; }
    bool IsEnable() const { return c; }
    bool IsOrder() const { return d; }
    bool IsFolder() const { return a1; }

    std::string ToString() const;
    static std::vector<WorkOrderMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkOrderMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("a1", s.a1);
    }

    std::string a, b;
    bool c = false, d = false;
    bool a1 = false;
};

// "Master/work_order": the menu order, without a key.
class WorkOrderMasterTable final {
public:
    WorkOrderMasterTable() = delete;
    static const std::vector<WorkOrderMaster>& All();
    // Every row expanded, folders into their works; worked out once.
    static const std::vector<WorkId>& WorkIds();
    // The enabled rows in table order; worked out once.
    static const std::vector<const WorkOrderMaster*>& EnabledAll();
};

namespace WorkOrderMasterExtensionMethods {
// The works of the rows in menu order, each folder row replaced by its folder's works.
std::vector<WorkId> GetOrderedWorkIds(std::span<const WorkOrderMaster* const> rows);
std::vector<WorkId> GetOrderedWorkIds(std::span<const WorkOrderMaster> rows);
}  // namespace WorkOrderMasterExtensionMethods

}  // namespace MyProject
