#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardPicks.h"
#include <map>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"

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
    return it->second(setupData);
}

}  // namespace MyProject::NumberCompareCards
