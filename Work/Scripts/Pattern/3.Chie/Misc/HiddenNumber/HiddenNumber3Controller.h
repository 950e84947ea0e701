#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
class WorkWisdomHiddenNumber1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::HiddenNumber {

// The rules the hidden-number works share: the picture a row names, the name with the number in red,
// the wrong numbers a row allows, and the load-time check of the rows.
namespace HiddenNumberRows {
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
using PatternTable = MasterTableObject<WorkWisdomHiddenNumber1PatternMaster>;

inline constexpr int kMinNumber = 1;
inline constexpr int kMaxNumber = 9;

// The first catalogue row with the row's name; nullptr when the catalogue has none.
const CommonSpriteMaster* FindPicture(const WorkWisdomHiddenNumber1PatternMaster& row);
// Every occurrence of the number's kana in the name wrapped in the red colour tag.
std::string MarkNumber(const std::string& name, const std::string& numberText);
// 1 to 9 without the right number and the excluded ones, in order.
std::vector<int> WrongNumbers(const WorkWisdomHiddenNumber1PatternMaster& row);
// InvalidOperationException naming the table, the task and the pattern of the first row that has no
// pattern, a pattern the table lacks, a name the catalogue lacks, a number outside 1 to 9, kana the
// name does not hold, or fewer than `wrongCount` numbers left to offer as wrong choices.
void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, int wrongCount);
}  // namespace HiddenNumberRows

namespace HiddenNumber3 {

// A picture and its name; the child taps which of three numbers hides in the name. A wrong tap is a
// miss and the task stays open; a right one shows the number in red inside the name.
class HiddenNumber3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = HiddenNumberRows::TaskTable;
    using PatternTable = HiddenNumberRows::PatternTable;
    static constexpr int kWrongCount = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Two wrong numbers the row allows and the right one, shuffled.
    static std::vector<int> ChoiceNumbers(const WorkWisdomHiddenNumber1PatternMaster& row);

    const std::vector<int>& Choices() const { return m_choices; }
    int CorrectNumber() const { return m_correctNumber; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;  // carries the picture's button
    Platform::Ref<Platform::TextBase> m_nameText;               // carries the name's button
    Platform::Ref<NumberButton> m_numberButtonSource;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_correctHops;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    float m_numberButtonLayoutSpacing = 2.4f;

private:
    Platform::Task<> AnswerAsync(int index, NumberButton* button);
    void PlayName();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_picture = nullptr;
    std::string m_correctName;
    std::vector<int> m_choices;
    int m_correctNumber = 0;

public:
    PLATFORM_FIELDS(HiddenNumber3Controller, m_spriteRenderer, m_nameText, m_numberButtonSource, m_correctHops, m_masterTable, m_patternMasterTable,
                    m_numberButtonLayoutSpacing)
};

}  // namespace HiddenNumber3
}  // namespace MyProject::HiddenNumber
