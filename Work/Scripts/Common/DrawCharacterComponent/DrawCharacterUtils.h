#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <vector>
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanelData.h"
#include "Platform/Core/EngineLocal.h"

namespace MyProject {

using Sorvel::DebugPanelData;

class MissionNumber;
class PaintManager;
class WorkId;
class WorkMixPatternSetupData;

// Debug entries that save the current drawing on the development machine: as the upload's JSON and as
// record text, named after the local time to the second (a second save in that second replaces the
// first). Only in a development run or on the developer's machine; on a device the clicks do nothing.
class DrawCharacterUtils final {
public:
    DrawCharacterUtils() = delete;

    static std::vector<DebugPanelData> CreateDebugPanelDatas(std::string directoryName, std::string character, const PaintManager& paintManager,
                                                             const WorkMixPatternSetupData& setupData);
    static std::vector<DebugPanelData> CreateDebugPanelDatas(std::string directoryName, std::string character, const PaintManager& paintManager,
                                                             const WorkId& workId, MissionNumber missionNumber, int taskNumber);
    static DebugPanelData OutputJsonDebugPanelData(std::string directoryName, std::string character, const PaintManager& paintManager,
                                                   const WorkId& workId, MissionNumber missionNumber, int taskNumber);
    static DebugPanelData OutputCsvDebugPanelData(std::string directoryName, const PaintManager& paintManager);

    // "yyyy-MM-dd_HHmmss" + extension of the given local time.
    static std::string FileName(const std::tm& localTime, const std::string& extension);
    // The developer's app (the one with the debug tools) runs on the machine it was built on: the saves
    // work as in a development run. Set at its start; off in the family's app.
    static Platform::EngineLocal<bool> IsDevelopmentMachine;
    // The local time the names are made from; the system clock unless replaced (tests).
    static Platform::EngineLocal<std::function<std::tm()>> OnGetLocalTime;
};

}  // namespace MyProject
