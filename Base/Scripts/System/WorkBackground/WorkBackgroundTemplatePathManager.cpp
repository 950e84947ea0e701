#include "Base/Scripts/System/WorkBackground/WorkBackgroundTemplatePathManager.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/EngineLocal.h"

namespace MyProject {

namespace {
// Per engine: the app runs one engine for its whole run, and every test starts with an empty bag.
Platform::EngineLocal<std::vector<std::string>> s_workBackgroundTemplatePaths;

std::vector<std::string>& Bag() { return s_workBackgroundTemplatePaths.Mutable(); }

std::vector<std::string> Fill(const PlayerData& playerData) {
    std::vector<std::string> paths;
    const auto& ids = playerData.WorkBackgroundIds();
    if (ids && !ids->empty()) {
        const auto& all = WorkBackgroundMasterTable::All();
        for (int32_t id : *ids) {
            for (const auto& row : all) {
                if (row.WorkBackgroundId() != id) continue;
                paths.push_back(row.TemplatePath());
                break;
            }
        }
    }
    // A choice of only removed backgrounds still gives a background.
    if (paths.empty()) paths = WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths();
    return paths;
}
}  // namespace

std::string WorkBackgroundTemplatePathManager::Get(const PlayerData& playerData) {
    auto& bag = Bag();
    if (bag.empty()) bag = Fill(playerData);
    return Sorvel::EnumerableExtensionMethods::RemoveAtRandom(bag);
}

void WorkBackgroundTemplatePathManager::Reset() { Bag().clear(); }

const std::vector<std::string>& WorkBackgroundTemplatePathManager::Remaining() { return s_workBackgroundTemplatePaths.Get(); }

}  // namespace MyProject
