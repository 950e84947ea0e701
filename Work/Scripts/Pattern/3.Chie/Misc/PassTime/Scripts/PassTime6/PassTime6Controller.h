#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/Common/PassTimeStory.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::PassTime::PassTime6 {

// The first picture of a story with its sentence, and the "?" slot with the sentence of the branch's next
// step; of the two next pictures the child drags the one that fits into the slot.
class PassTime6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Why a branch cannot be played: no first picture, none of step 2 in the branch, or not two of step 2.
    static std::string CheckBranch(const WorkPassTime1Master& task, const PassTimeStory::Rows& story, int branch);
    const std::vector<DraggableSpriteCard*>& SpriteCards() const { return m_spriteCards; }
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }
    // The right card's row and the row of each card.
    const WorkPassTime1PatternMaster* CorrectPatternMaster() const { return m_correctPatternMaster; }
    const PassTimeStory::Rows& Choices() const { return m_choices; }

    Platform::Ref<Platform::SpriteRenderer> m_firstSpriteRenderer;
    Platform::Ref<ButtonEvent> m_firstSpriteButton;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Both from the work row when not handed in.
    std::shared_ptr<const PassTimeStory::Table> m_masterTable;
    std::shared_ptr<const PassTimeStory::PatternTable> m_patternMasterTable;
    float m_spriteRendererLayoutSpacing = 0;
    int m_spriteCardColumn = 2;
    float m_spriteCardLayoutSpacing = 0;

private:
    Platform::Task<> PlayVoiceAsync(int index, ClickableCharacterText* textButton);
    Platform::Task<> AnswerAsync(DraggableSpriteCard* spriteCard);
    void StopJumps();

    IWorkMixScene* m_workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkPassTime1PatternMaster* m_firstPatternMaster = nullptr;
    const WorkPassTime1PatternMaster* m_correctPatternMaster = nullptr;
    PassTimeStory::Rows m_samplePatternMasters;
    PassTimeStory::Rows m_choices;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::vector<DraggableSpriteCard*> m_spriteCards;

public:
    PLATFORM_FIELDS(PassTime6Controller, m_firstSpriteRenderer, m_firstSpriteButton, m_textButtonSource, m_spriteCardSource, m_dropComponent,
                    m_dragTutorial, m_spriteRendererLayoutSpacing, m_spriteCardColumn, m_spriteCardLayoutSpacing)
};

}  // namespace MyProject::PassTime::PassTime6
