/*
 * Holds two kinds of immutable master row that link a task id to pattern ids, the second adding a
 * choice count. Callers read them through the task and pattern interfaces, so code that needs just
 * the ids can treat both kinds alike. Rows are built either whole by the public constructor or
 * empty by MasterRowAccess, which can reach the private constructor, Import and Fields.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdsMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ITaskId.h"

namespace MyProject {

// A task with the pattern ids it may draw from; shared by many work screens.
class WorkTaskPatternMaster final : public ITaskId, public IHasTaskIdMaster, public IHasPatternIdsMaster {
public:
    WorkTaskPatternMaster(int taskId, std::vector<int> patternIds) : a(taskId), b(std::move(patternIds)) {}
    int TaskId() const override { return a; }
    // Refers to the row's own vector, so the reference must not outlive the row.
    const std::vector<int>& PatternIds() const override { return b; }

    std::string ToString() const;
    static std::vector<WorkTaskPatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkTaskPatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    // Gives task id 0 and no patterns until the fields are filled in.
    WorkTaskPatternMaster() = default;
    void Import() {}
    // Self is deduced, so one field list serves both const and mutable rows.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::vector<int> b;
};
using WorkTaskPatternMasterTableObject = MasterTableObject<WorkTaskPatternMaster>;

// The same with the number of answer choices the task shows.
class WorkTaskChoiceCountPatternMaster final : public ITaskId, public IHasTaskIdMaster, public IHasPatternIdsMaster {
public:
    WorkTaskChoiceCountPatternMaster(int taskId, int choiceCount, std::vector<int> patternIds) : a(taskId), b(choiceCount), c(std::move(patternIds)) {}
    int TaskId() const override { return a; }
    int ChoiceCount() const { return b; }
    const std::vector<int>& PatternIds() const override { return c; }

    std::string ToString() const;
    static std::vector<WorkTaskChoiceCountPatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkTaskChoiceCountPatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkTaskChoiceCountPatternMaster() = default;
    void Import() {}
    // The letters shift against the class above: here b is the choice count and c holds the
    // pattern ids.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    int b = 0;
    std::vector<int> c;
};
using WorkTaskChoiceCountPatternMasterTableObject = MasterTableObject<WorkTaskChoiceCountPatternMaster>;

}  // namespace MyProject
