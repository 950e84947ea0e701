#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ITaskId.h"

// Task rows of the counting and number works.
namespace MyProject {

namespace NumberWorkDetail {
// A task row with the numbers it draws from; the three number-work tables share this shape.
template <int Kind>
class TaskNumbersMaster final : public IHasTaskIdMaster {
public:
    TaskNumbersMaster(int taskId, std::vector<int> numbers) : a(taskId), b(std::move(numbers)) {}
    int TaskId() const override { return a; }
    const std::vector<int>& Numbers() const { return b; }
    const std::vector<int>& TotalCounts() const { return b; }
    std::string ToString() const;
    static std::vector<TaskNumbersMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<TaskNumbersMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct ::MyProject::MasterRowAccess;
    TaskNumbersMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::vector<int> b;
};
}  // namespace NumberWorkDetail

// Numbers the task of a beginner number work draws from.
using WorkNumberBeginnerPatternMaster = NumberWorkDetail::TaskNumbersMaster<0>;
// Numbers of a block-count task.
using WorkNumberBlockSelectCount1Master = NumberWorkDetail::TaskNumbersMaster<1>;
// Totals an object-selection task draws from (read as TotalCounts).
using WorkNumberSelectObject1Master = NumberWorkDetail::TaskNumbersMaster<2>;
using WorkNumberBeginnerPatternMasterTableObject = MasterTableObject<WorkNumberBeginnerPatternMaster>;
using WorkNumberBlockSelectCount1MasterTableObject = MasterTableObject<WorkNumberBlockSelectCount1Master>;
using WorkNumberSelectObject1MasterTableObject = MasterTableObject<WorkNumberSelectObject1Master>;

// A box-counting task: the box counts its answer is drawn from.
class WorkNumberBoxCount1Master final : public ITaskId {
public:
    WorkNumberBoxCount1Master(int taskId, std::vector<int> correctCount);
    int TaskId() const { return a; }
    const std::vector<int>& CorrectCount() const { return b; }
    std::string ToString() const;
    static std::vector<WorkNumberBoxCount1Master> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkNumberBoxCount1Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::vector<int> b;
};

// "Master/work_number_box_count_1", keyed by task id.
class WorkNumberBoxCount1MasterTable final {
public:
    WorkNumberBoxCount1MasterTable() = delete;
    static const std::vector<WorkNumberBoxCount1Master>& All();
    static const std::vector<int>& TaskIds();
    static const WorkNumberBoxCount1Master* FindByTaskId(int taskId);
    static const WorkNumberBoxCount1Master* FindByTaskIdCanBeNull(int taskId) { return FindByTaskId(taskId); }
    static std::vector<const WorkNumberBoxCount1Master*> FindAllByTaskId(std::span<const int> taskIds);
};

// A box pattern: one line per grid row, one digit per cell (any other character reads 0).
class WorkNumberBoxCount1PatternMaster final {
public:
    WorkNumberBoxCount1PatternMaster(std::string sample, int count, bool isRotate);
    const std::string& Sample() const { return a; }
    int Count() const { return b; }
    bool IsRotate() const { return c; }
    std::string ToString() const;
    static std::vector<WorkNumberBoxCount1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkNumberBoxCount1PatternMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    std::string a;
    int b = 0;
    bool c = false;
};

// "Master/work_number_box_count_1_pattern", no key.
class WorkNumberBoxCount1PatternMasterTable final {
public:
    WorkNumberBoxCount1PatternMasterTable() = delete;
    static const std::vector<WorkNumberBoxCount1PatternMaster>& All();
    // Each rotatable pattern as turned by 0, 1 and 2 quarter turns, the others as stored; built once.
    static const std::vector<WorkNumberBoxCount1PatternMaster>& RotatedAll();
    // The expansion itself, over any rows.
    static std::vector<WorkNumberBoxCount1PatternMaster> Rotate(std::span<const WorkNumberBoxCount1PatternMaster> rows);
};

}  // namespace MyProject
