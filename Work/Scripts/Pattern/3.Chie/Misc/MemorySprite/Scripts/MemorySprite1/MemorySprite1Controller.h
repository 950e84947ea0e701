#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CorrectSprite.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CurtainSprite/CurtainSprite.h"

namespace MyProject {
class ButtonEvent;
class CommonSpriteMaster;
class IWorkMixScene;
class WorkMemorySprite1Master;
class WorkRow;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::MemorySprite::MemorySprite1 {

// One picture to remember; after the memory button a curtain hides it and pictures of its colour, or
// of its category, stand in its place, and the child picks the one that went.
class MemorySprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<CorrectSprite> m_correctSprite;
    Platform::Ref<CurtainSprite> m_curtainSprite;
    Platform::Ref<ButtonEvent> m_memoryButton;
    Platform::Ref<Platform::Node> m_spriteButtonBase;
    Platform::Ref<SpriteButtonWithCheckmark> m_choiceButtonSource;
    float m_layoutSpacing = 3.2f;
    float m_answerIntervalAfterPlayVoice = 0.25f;
    float m_answerIntervalAfterPlayIn = 0.5f;
    PLATFORM_FIELDS(MemorySprite1Controller, m_correctSprite, m_curtainSprite, m_memoryButton, m_spriteButtonBase, m_choiceButtonSource,
                    m_layoutSpacing, m_answerIntervalAfterPlayVoice, m_answerIntervalAfterPlayIn)

private:
    void OnName();
    Platform::Task<> MemoryAsync();
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    const WorkRow* m_row = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkMemorySprite1Master* m_master = nullptr;
    bool m_isFilterColor = false;
    // The question's title, filled in at set-up and shown once the curtain has risen.
    std::string m_questionCase;
    std::string m_questionName, m_questionVoice;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    std::vector<const CommonSpriteMaster*> m_commonSpriteMasters;
    std::vector<SpriteButtonWithCheckmark*> m_choiceButtons;
};

}  // namespace MyProject::MemorySprite::MemorySprite1
