/*
 * Builds the debug panel's entries that save a drawing as a JSON or CSV file.
 * CreateDebugPanelDatas pairs a label with an action for each format, and nothing is read or
 * written until an action runs. Each action then checks IsSaving and that the PaintManager still
 * exists, takes the CSV and hands the text to Save, which names the file by the local time.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterUtils.h"

#include <filesystem>
#include <fstream>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/SendData.h"

namespace MyProject {

Platform::EngineLocal<std::function<std::tm()>> DrawCharacterUtils::OnGetLocalTime;
Platform::EngineLocal<bool> DrawCharacterUtils::IsDevelopmentMachine = false;

namespace {

// Asked when an action runs and not when the entries are built, so a later change of either flag
// still counts.
bool IsSaving() { return AssetLoader::IsEditor.Get() || DrawCharacterUtils::IsDevelopmentMachine.Get(); }

// A clock set in OnGetLocalTime takes precedence over the system time, which lets a caller fix the
// file names.
std::tm LocalTime() {
    if (auto now = DrawCharacterUtils::OnGetLocalTime.Get()) return now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The file under the directory (made when missing), replaced when it exists.
void Save(const std::string& directoryName, const std::string& extension, const std::string& text) {
    std::filesystem::create_directories(directoryName);
    const std::string path = directoryName + "/" + DrawCharacterUtils::FileName(LocalTime(), extension);
    Platform::Log::Info(path + "\n" + text);
    // Binary mode keeps line ends as they are in the text. The stream is a temporary, so the file
    // is flushed and closed at the end of this statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// The stamp is 17 characters for a four-digit year, well within the buffer. It is exact to the
// second, so two saves with the same directory and extension within one second share a name and
// the later one replaces the earlier.
std::string DrawCharacterUtils::FileName(const std::tm& localTime, const std::string& extension) {
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d_%H%M%S", &localTime);
    return std::string(buffer) + extension;
}

std::vector<DebugPanelData> DrawCharacterUtils::CreateDebugPanelDatas(std::string directoryName, std::string character,
                                                                      const PaintManager& paintManager, const WorkMixPatternSetupData& setupData) {
    return CreateDebugPanelDatas(std::move(directoryName), std::move(character), paintManager, setupData.WorkId(), setupData.MissionNumber(),
                                 setupData.TaskNumber());
}

std::vector<DebugPanelData> DrawCharacterUtils::CreateDebugPanelDatas(std::string directoryName, std::string character,
                                                                      const PaintManager& paintManager, const WorkId& workId,
                                                                      MissionNumber missionNumber, int taskNumber) {
    // directoryName is copied here because both entries need it; character goes only into the JSON
    // one.
    return {OutputJsonDebugPanelData(directoryName, std::move(character), paintManager, workId, missionNumber, taskNumber),
            OutputCsvDebugPanelData(directoryName, paintManager)};
}

DebugPanelData DrawCharacterUtils::OutputJsonDebugPanelData(std::string directoryName, std::string character, const PaintManager& paintManager,
                                                            const WorkId& workId, MissionNumber missionNumber, int taskNumber) {
    // The entry can outlive the manager, so it keeps a Ref to test instead of a bare reference.
    // The cast only serves to build that Ref.
    Platform::Ref<PaintManager> manager(const_cast<PaintManager*>(&paintManager));
    return {WorkTexts::Shipped("paint_debug.json").text, [directoryName, character, manager, workId, missionNumber, taskNumber] {
                if (!IsSaving() || !manager) return;
                // The inner lambda captures nothing and takes its values as parameters, because a
                // coroutine's parameters are kept in its frame while a temporary lambda's captures
                // would be gone after the first suspension. The CSV is fetched before the call, so
                // the manager isn't needed once the coroutine waits.
                [](std::string directory, std::string character, std::string csv, WorkId workId, MissionNumber missionNumber,
                   int taskNumber) -> Platform::Task<> {
                    const SendData data = co_await SendData::CreateAsync(std::move(character), std::move(csv), workId, missionNumber, taskNumber, false);
                    Save(directory, ".json", data.ToString());
                }(directoryName, character, manager->GetCSV(), workId, missionNumber, taskNumber)
                    .Forget();
            }};
}

DebugPanelData DrawCharacterUtils::OutputCsvDebugPanelData(std::string directoryName, const PaintManager& paintManager) {
    Platform::Ref<PaintManager> manager(const_cast<PaintManager*>(&paintManager));
    return {WorkTexts::Shipped("paint_debug.csv").text, [directoryName, manager] {
                if (!IsSaving() || !manager) return;
                // Needs no coroutine: the CSV is written as it is, within the action itself.
                Save(directoryName, ".csv", manager->GetCSV());
            }};
}

}  // namespace MyProject
