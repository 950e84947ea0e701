/*
 * Works out which angles the panels and the cards show, and checks the task rows those angles come
 * from. Angles are handled as positions in ANGLES, so a quarter turn is a step of one and the wrap
 * past the end is a remainder. The angle functions do not check their arguments: they count on
 * CheckTasks having refused bad rows first.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/RotateSpriteRules.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite1Master.h"

namespace MyProject::WisdomRotateSprite1 {

namespace {
// More panels would show an angle twice, and the first panel with the right angle might not be the empty one.
constexpr int kMinPanels = 2, kMaxPanels = 4;
// One card an angle, so that no two cards are alike.
constexpr int kMaxCards = static_cast<int>(ANGLES.size());

// An angle that is not in ANGLES gives 4, one past the last index; TaskFault tests for that value.
int IndexOf(int angle) { return static_cast<int>(std::find(ANGLES.begin(), ANGLES.end(), angle) - ANGLES.begin()); }
}  // namespace

// In C++ the remainder of a negative number is not positive, hence the second step: for -1 and 4,
// -1 % 4 is -1, plus 4 is 3.
int GetClampedIndex(int index, int length) { return ((index % length) + length) % length; }

// For panel index 1, angle 90 and four panels, c is 3 and the indices 2, 3, 0, 1 give 180, 90, 0,
// 270.
std::vector<int> GetAngles(int correctPanelIndex, int correctAngle, int count) {
    const int c = IndexOf(correctAngle);
    std::vector<int> angles;
    for (int i = 0; i < count; ++i) angles.push_back(ANGLES[static_cast<size_t>(GetClampedIndex(c + i - correctPanelIndex, 4))]);
    return angles;
}

// For angle 270 and three cards: 0 and 180 fill the two other places, 90 no longer fits, and 270
// goes last. With one card only the right angle is left.
std::vector<int> CardAngles(int correctAngle, int cardCount) {
    std::vector<int> angles;
    for (const int angle : ANGLES)
        if (angle != correctAngle && static_cast<int>(angles.size()) < cardCount - 1) angles.push_back(angle);
    angles.push_back(correctAngle);
    return angles;
}

std::string TaskFault(const WorkWisdomRotateSprite1Master& task) {
    const int panels = task.PanelCount();
    if (panels < kMinPanels || panels > kMaxPanels) return "has " + std::to_string(panels) + " panels: 2 to 4 are shown";
    if (task.CardCount() < 1 || task.CardCount() > kMaxCards) return "has " + std::to_string(task.CardCount()) + " cards: 1 to 4, one an angle";
    if (task.CorrectPanelNumber().empty()) return "names no empty panel";
    for (const int number : task.CorrectPanelNumber())
        if (number < 1 || number > panels) return "names empty panel " + std::to_string(number) + " of " + std::to_string(panels);
    if (task.CorrectPanelAngle().empty()) return "names no angle";
    for (const int angle : task.CorrectPanelAngle())
        if (IndexOf(angle) == kMaxCards) return "names angle " + std::to_string(angle) + ": 0, 90, 180 or 270";
    if (task.CommonSpriteIds().empty()) return "names no picture";
    for (const std::string& id : task.CommonSpriteIds())
        if (!CommonSpriteMasterTable::FindByCommonSpriteId(id)) return "names picture \"" + id + "\", not in the catalogue";
    return "";
}

void CheckTasks(const std::string& tasksPath, std::span<const WorkWisdomRotateSprite1Master> tasks) {
    for (const WorkWisdomRotateSprite1Master& task : tasks)
        if (const std::string fault = TaskFault(task); !fault.empty())
            throw MasterDataException(tasksPath + ": task " + std::to_string(task.TaskId()) + " " + fault);
}

}  // namespace MyProject::WisdomRotateSprite1
