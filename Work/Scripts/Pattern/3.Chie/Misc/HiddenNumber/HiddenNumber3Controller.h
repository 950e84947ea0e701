#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberRows.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
class WorkWisdomHiddenNumber1PatternMaster;
}  // namespace MyProject

namespace MyProject::HiddenNumber {

namespace HiddenNumber3 {

// A picture and its name; the child taps which of three numbers hides in the name. A wrong tap is a
// miss and the task stays open; a right one shows the number in red inside the name.
class HiddenNumber3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = HiddenNumberRows::TaskTable;
    using PatternTable = HiddenNumberRows::PatternTable;
    static constexpr int kWrongCount = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Two of the wrong numbers and the right one, shuffled.
    static std::vector<int> ChoiceNumbers(int number, const std::vector<int>& wrongNumbers);

    const std::vector<int>& Choices() const { return m_choices; }
    int CorrectNumber() const { return m_correctNumber; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;  // carries the picture's button
    Platform::Ref<Platform::TextBase> m_nameText;               // carries the name's button
    Platform::Ref<NumberButton> m_numberButtonSource;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_correctHops;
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
    PLATFORM_FIELDS(HiddenNumber3Controller, m_spriteRenderer, m_nameText, m_numberButtonSource, m_correctHops,
                    m_numberButtonLayoutSpacing)
};

}  // namespace HiddenNumber3
}  // namespace MyProject::HiddenNumber
