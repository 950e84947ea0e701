#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskId.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class IWorkMixScene;
class WorkRow;
class WorkRowTables;
struct WorkTitleValue;

// What a work controller gets for one task. Copied when passed; the host outlives it.
class WorkMixPatternSetupData final : public IHasTaskId, public IStoppableVoice {
public:
    WorkMixPatternSetupData(IWorkMixScene* workMixScene, MyProject::WorkId workId, MyProject::MissionNumber missionNumber, int taskId,
                            int taskNumber, bool isLeftHanded, bool isFirst)
        : m_workMixScene(workMixScene),
          m_workId(std::move(workId)),
          m_missionNumber(missionNumber),
          m_taskId(taskId),
          m_taskNumber(taskNumber),
          m_isLeftHanded(isLeftHanded),
          m_isFirst(isFirst) {}

    IWorkMixScene* WorkMixScene() const { return m_workMixScene; }
    const MyProject::WorkId& WorkId() const { return m_workId; }
    MyProject::MissionNumber MissionNumber() const { return m_missionNumber; }
    int TaskId() const override { return m_taskId; }
    // 1 to 5.
    int TaskNumber() const { return m_taskNumber; }
    bool IsLeftHanded() const { return m_isLeftHanded; }
    // The first task of the scene.
    bool IsFirst() const { return m_isFirst; }

    // The work row the mission's pattern names and its tables, for a work that is a row; both throw
    // InvalidOperationException for a work that is a template of its own.
    const WorkRow& Row() const;
    WorkRowTables& Tables() const;
    bool HasRow() const { return m_row != nullptr; }
    // Set by the host before the controller's set-up.
    void SetRow(const WorkRow* row, WorkRowTables* tables) {
        m_row = row;
        m_tables = tables;
    }

    bool IsFirstHalfMissionAndFirstTask() const;
    bool IsFirstMissionAndFirstTask() const;

    void SetTitleText(const std::string& titleText, const std::string& voiceFileName) const;
    void SetTitleText(const std::string& titleText, const std::vector<std::string>& voiceFileNames) const;
    // The row's title (of that case, for a kind whose titles go by case) with the core's values filled in.
    void SetRowTitle(const std::vector<WorkTitleValue>& values) const;
    void SetRowTitle(std::string_view titleCase, const std::vector<WorkTitleValue>& values) const;
    // Silences the host's title voice; voice players take the record as the voice to stop.
    void Stop() override;

    // The task's running index over the ten missions (0 for mission 1 task 1, 49 for mission 10
    // task 5) modulo count; 0 for an empty list.
    int GetRepeatedIndex(int count) const;
    template <class T>
    int GetRepeatedIndex(const std::vector<T>& list) const {
        return GetRepeatedIndex(static_cast<int>(list.size()));
    }
    // Throws std::out_of_range for an empty list.
    template <class T>
    const T& GetRepeatedValue(const std::vector<T>& list) const {
        return list.at(static_cast<size_t>(GetRepeatedIndex(list)));
    }

private:
    IWorkMixScene* m_workMixScene;
    MyProject::WorkId m_workId;
    MyProject::MissionNumber m_missionNumber;
    int m_taskId;
    int m_taskNumber;
    bool m_isLeftHanded;
    bool m_isFirst;
    const WorkRow* m_row = nullptr;
    WorkRowTables* m_tables = nullptr;
};

}  // namespace MyProject
