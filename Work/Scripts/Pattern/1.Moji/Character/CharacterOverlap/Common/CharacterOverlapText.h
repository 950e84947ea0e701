#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class CommonSpriteMaster;
class CommonLayoutMaster;
class IWorkVoicePlayer;
class WorkCharacterOverlap1Master;
enum class CommonSpriteColorType : int;

// What the overlapped kana works share: the task table's limits, the pictures a task may draw, the
// kana laid on one another and their reveal in reading order.
namespace CharacterOverlapText {

using Table = MasterTableObject<WorkCharacterOverlap1Master>;

inline constexpr int kMinCharacterCount = 2;
inline constexpr int kMaxCharacterCount = 4;

// Pictures of a category whose name in the script has that many kana, none of them small, voiced
// or "ー".
std::vector<const CommonSpriteMaster*> Candidates(bool isKatakana, int characterCount);
// InvalidOperationException naming the table and the first row with a count out of 2 to 4, fewer
// choices than kana or more than maxChoices, or no picture to draw. maxChoices 0: a screen without
// choices, which ignores the row's count of them.
void Validate(const Table& table, const std::string& tableName, int maxChoices);
// One of the count's two layouts, in turn through the work scene's value picker.
const CommonLayoutMaster& PickLayout(int characterCount);

struct Overlap {
    std::vector<Platform::TextMesh*> texts;  // text i shows kana i of the name
    std::vector<CommonSpriteColorType> colorTypes;
};
// The name's kana cloned from the source at the layout's places times spacing, turned a quarter
// round or not (the kana stay upright), shuffled; each in its own colour drawn from colorTypes.
Overlap Create(Platform::TextMesh* source, const std::vector<std::string>& name, const CommonLayoutMaster& layout, float spacing, float fontSize,
               const std::vector<CommonSpriteColorType>& colorTypes);

// The task's picture: one of Candidates not shown before in this run while others remain;
// InvalidOperationException naming the table and the task when there is none.
const CommonSpriteMaster& PickPicture(const WorkCharacterOverlap1Master& row, const std::string& tableName);
// Create for the row's kana count with the template's settings by count (index count - 2): one of
// the count's layouts, its spacing and font size; InvalidOperationException when a setting or
// colours are missing.
Overlap CreateFor(Platform::TextMesh* source, const WorkCharacterOverlap1Master& row, const CommonSpriteMaster& picture,
                  const std::vector<CommonSpriteColorType>& colorTypes, const std::vector<float>& spacings, const std::vector<float>& fontSizes);

// After the correct wait the kana slide into one row in reading order and grow to fontSize, then
// hop along the picture's name.
Platform::Task<> RevealAsync(const Platform::Component* owner, const std::vector<Platform::TextMesh*>& texts, float rowSpacing, float fontSize,
                             IWorkVoicePlayer* voicePlayer, const CommonSpriteMaster& picture);

}  // namespace CharacterOverlapText

}  // namespace MyProject
