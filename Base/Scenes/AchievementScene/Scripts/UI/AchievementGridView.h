#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include "Base/Scripts/UI/GridEntrance/GridEntrance.h"

namespace MyProject {

class AchievementMaster;
class AchievementShinyTween;
class PlayerData;

// What the album's cells share: the child, the row to focus (cleared by the first cell that shows
// it), the shine, the ids opened in this visit and the two tap actions.
struct AchievementGridViewContext {
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    const MyProject::AchievementMaster* AchievementMaster = nullptr;
    MyProject::AchievementShinyTween* AchievementShinyTween = nullptr;
    const std::set<std::string>* NewlyCollectionViewedAchievementIds = nullptr;
    std::function<void(const MyProject::AchievementMaster&)> OnClickEmptyPanel;
    std::function<void(const MyProject::AchievementMaster&)> OnClickCardPanel;
};

class AchievementCell;

// The album: every achievement in table order, as a card or an empty panel.
class AchievementGridView final : public EntranceCellGridView<const AchievementMaster*, AchievementGridViewContext, AchievementCell> {};

}  // namespace MyProject
