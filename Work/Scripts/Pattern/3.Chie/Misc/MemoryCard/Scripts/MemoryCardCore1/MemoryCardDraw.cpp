/*
 * Looks up the card picker that a row names and checks what it drew: pickers are registered by
 * name, PickerOf finds one for a row, and CorrectIndex turns its draw into the index of the right
 * choice or throws.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"
#include <algorithm>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Utils/NamedPickers.h"

namespace MyProject::MemoryCard {

bool RegisterPicker(const std::string& name, Picker picker) { return NamedPickers<Picker>::Register(name, std::move(picker)); }

// Returns a reference to the registered picker itself, not a copy.
const Picker& PickerOf(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const std::string& name = row.String("picker");
    const Picker* picker = NamedPickers<Picker>::Find(name);
    if (!picker) throw Platform::InvalidOperationException("card memory work " + row.Id() + ": no picker " + name + " is registered");
    return *picker;
}

std::string Where(const WorkMixPatternSetupData& setupData) {
    return "card memory work " + setupData.Row().Id() + " task " + std::to_string(setupData.TaskId());
}

int CorrectIndex(const CardDraw& draw, const WorkMixPatternSetupData& setupData) {
    // Tested first because the lookup below indexes without a bounds check: with 5 cards, -1 and 5
    // throw while 4 passes.
    if (draw.hideIndex < 0 || draw.hideIndex >= static_cast<int>(draw.cards.size()))
        throw Platform::InvalidOperationException(Where(setupData) + ": hides card " + std::to_string(draw.hideIndex) + " of " +
                                                  std::to_string(draw.cards.size()));
    // Cards are equal when their picture pointers are, and the first match wins. With cards A, B,
    // C, hideIndex 1 and choices C, B the result is 1.
    const auto it = std::find(draw.choices.begin(), draw.choices.end(), draw.cards[static_cast<size_t>(draw.hideIndex)]);
    if (it == draw.choices.end()) throw Platform::InvalidOperationException(Where(setupData) + ": the hidden card is not among the choices");
    return static_cast<int>(it - draw.choices.begin());
}

}  // namespace MyProject::MemoryCard
