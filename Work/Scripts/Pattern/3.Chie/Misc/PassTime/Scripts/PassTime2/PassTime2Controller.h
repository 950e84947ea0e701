#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/Common/PassTimeStory.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::PassTime::PassTime2 {

// A row of picture buttons tells a branch of the story step by step; of the two pictures of the asked step
// the child drags the one that continues it into the "?" slot. A dragged card reads its sentence.
class PassTime2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Why a branch cannot be played with so many story buttons: the asked step outside it, its picture
    // there of another step, fewer pictures than buttons, or not two pictures of the asked step.
    static std::string CheckBranch(const WorkPassTime1Master& task, const PassTimeStory::Rows& story, int branch, size_t buttons);
    const std::vector<DraggableSpriteCard*>& SpriteCards() const { return m_spriteCards; }
    const WorkPassTime1PatternMaster* CorrectPatternMaster() const { return m_correctPatternMaster; }
    const PassTimeStory::Rows& Choices() const { return m_choices; }
    const PassTimeStory::Rows& SamplePatternMasters() const { return m_samplePatternMasters; }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    // Both from the work row when not handed in.
    std::shared_ptr<const PassTimeStory::Table> m_masterTable;
    std::shared_ptr<const PassTimeStory::PatternTable> m_patternMasterTable;
    float m_spriteCardLayoutSpacing = 0;

private:
    void PlayVoice(int index, SpriteButtonWithCheckmark* spriteButton);
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    PassTimeStory::Rows m_samplePatternMasters;
    PassTimeStory::Rows m_choices;
    const WorkPassTime1PatternMaster* m_correctPatternMaster = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::vector<DraggableSpriteCard*> m_spriteCards;
    std::vector<const Platform::Component*> m_spriteComponents;

public:
    PLATFORM_FIELDS(PassTime2Controller, m_spriteButtons, m_spriteCardSource, m_dropComponent, m_spriteCardLayoutSpacing)
};

}  // namespace MyProject::PassTime::PassTime2
