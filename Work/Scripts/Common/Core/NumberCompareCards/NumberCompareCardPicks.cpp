/*
 * Resolves the draw named in a row's "picker" and runs it through AskedInScene, which tells draws
 * apart by a text key. A name has to be registered before the first Pick that uses it. An unknown
 * name throws with the row's id in the message.
 */
#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardPicks.h"
#include <algorithm>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/Utils/NamedPickers.h"

namespace MyProject::NumberCompareCards {

bool RegisterPicker(const std::string& name, Picker picker) { return NamedPickers<Picker>::Register(name, std::move(picker)); }

CardTask Pick(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const std::string& name = row.String("picker");
    const Picker* picker = NamedPickers<Picker>::Find(name);
    if (!picker) throw Platform::InvalidOperationException("card work " + row.Id() + ": no picker " + name + " is registered");
    // A row's few totals give the same two cards again; the mission asks each pair once.
    return AskedInScene::DrawNew([&] { return (*picker)(setupData); }, [](const CardTask& task) {
        // The order of the cards does not matter to the key: amount 2 with cards 7 and 5, or 5 and
        // 7, gives "cards:2:5,7" both times.
        const auto [low, high] = std::minmax(task.cardNumbers.first, task.cardNumbers.second);
        return "cards:" + std::to_string(task.amount) + ":" + std::to_string(low) + "," + std::to_string(high);
    });
}

}  // namespace MyProject::NumberCompareCards
