#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardPicks.h"
#include <algorithm>
#include <map>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"

namespace MyProject::NumberCompareCards {

namespace {
// Filled before main and only read afterwards, like the type registry.
std::map<std::string, Picker>& Pickers() {
    static std::map<std::string, Picker> pickers;
    return pickers;
}
}  // namespace

bool RegisterPicker(const std::string& name, Picker picker) {
    Pickers()[name] = std::move(picker);
    return true;
}

CardTask Pick(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const std::string& name = row.String("picker");
    auto it = Pickers().find(name);
    if (it == Pickers().end()) throw Platform::InvalidOperationException("card work " + row.Id() + ": no picker " + name + " is registered");
    // A row's few totals give the same two cards again; the mission asks each pair once.
    return AskedInScene::DrawNew([&] { return it->second(setupData); }, [](const CardTask& task) {
        const auto [low, high] = std::minmax(task.cardNumbers.first, task.cardNumbers.second);
        return "cards:" + std::to_string(task.amount) + ":" + std::to_string(low) + "," + std::to_string(high);
    });
}

}  // namespace MyProject::NumberCompareCards
