#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// The whole kana table, every cell tappable; the child taps the kana the title names. Each tap speaks
// its kana; a wrong one is a miss and the task stays open, the right one is checked and answered.
class CharacterTableSelectFindCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // A kana table work's row: its task asks a kana of the row's "table" (basic or voiced).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The screen is ready when the call returns.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<CharacterTableData::TableCharacterData>& tableCharacterDatas,
                                const std::string& correctCharacter);

    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 1.5625f;

private:
    Platform::Task<> AnswerAsync(ClickableCharacterText* button, std::string character);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::string m_correctCharacter;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(CharacterTableSelectFindCoreController, m_characterButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
