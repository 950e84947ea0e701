#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class ClickableCharacterText;
class WorkVoicePlayer;
class ColumnRowData;
class WorkKanjiCategory1Master;
class WorkKanjiCategory1PatternMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace Platform {
class Component;
}

namespace MyProject::Kanji::KanjiCore {
class KanjiFindRound;
}

// What the category works that tap kanji buttons share: the check of their task rows, the category
// drawn for a task, and the buttons dealt on a layout with their round.
namespace MyProject::Kanji::KanjiCategory::KanjiCategoryBoard {

using Table = MasterTableObject<WorkKanjiCategory1Master>;
using PatternTable = MasterTableObject<WorkKanjiCategory1PatternMaster>;
// A work's own demand of a task and one of its categories: the fault, or empty when it holds up.
using Demand = std::function<std::string(const WorkKanjiCategory1Master& task, const WorkKanjiCategory1PatternMaster& category)>;

// MasterDataException "<table>: task N: ..." at the first task without a category, with a missing
// one, one that fails demand ("category C <fault>"), or whose kanji lack a voice row.
void Check(const Table& tasks, const std::string& name, const PatternTable& patterns, const Demand& demand);

struct Drawn {
    const WorkKanjiCategory1Master* task = nullptr;
    const WorkKanjiCategory1PatternMaster* category = nullptr;
};
// The task row of the setup (its table checked once per work scene) and a category of it not drawn
// before in the work scene.
Drawn Draw(const WorkMixPatternSetupData& setupData, const Demand& demand);

// One copy of source per kanji on a layout drawn for their count within grid, spacing apart.
// InvalidOperationException when the layout table has none.
std::vector<ClickableCharacterText*> LayOut(ClickableCharacterText* source, const ColumnRowData& grid, float spacing, size_t count);

// Buttons that are no answers: each shows its kanji, and a tap speaks it.
void Speaking(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& kanjis,
              const std::shared_ptr<WorkVoicePlayer>& player);

struct Dealt {
    std::vector<ClickableCharacterText*> buttons;
    std::vector<bool> rights;
    std::shared_ptr<KanjiCore::KanjiFindRound> round;
};
// One copy of source per kanji on a layout of at most grid, each tap speaking its kanji and judged by
// the round. The buttons stand at once: only the works whose kanji are no answers pop theirs in.
Dealt Deal(const WorkMixPatternSetupData& setupData, Platform::Component* owner, ClickableCharacterText* source, const ColumnRowData& grid,
           float spacing, const std::vector<std::string>& kanjis, const std::vector<std::string>& rightKanjis);

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategoryBoard
