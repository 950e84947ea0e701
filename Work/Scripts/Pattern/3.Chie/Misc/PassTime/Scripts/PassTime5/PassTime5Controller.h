#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/Common/PassTimeStory.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::PassTime::PassTime5 {

// Two "?" slots, one above the other, with the sentences of the branch's later steps; the child drags each
// of the two pictures into its own slot. The task ends with the second.
class PassTime5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Why a branch cannot be played: not two pictures after its first step.
    static std::string CheckBranch(const WorkPassTime1Master& task, const PassTimeStory::Rows& story, int branch);
    const std::vector<DraggableSpriteCard*>& SpriteCards() const { return m_spriteCards; }
    const std::vector<DropComponent*>& Slots() const { return m_dropComponents; }
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }
    // Slot i's row, and the row of each card.
    const PassTimeStory::Rows& CorrectPatternMasters() const { return m_correctPatternMasters; }
    const PassTimeStory::Rows& Choices() const { return m_choices; }

    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Both from the work row when not handed in.
    std::shared_ptr<const PassTimeStory::Table> m_masterTable;
    std::shared_ptr<const PassTimeStory::PatternTable> m_patternMasterTable;
    float m_spriteRendererLayoutSpacing = 0;
    int m_spriteCardColumn = 2;
    float m_spriteCardLayoutSpacing = 0;

private:
    Platform::Task<> PlayVoiceAsync(int index, ClickableCharacterText* textButton);
    Platform::Task<> AnswerAsync(int index, DraggableSpriteCard* spriteCard);
    void StopJumps();

    IWorkMixScene* m_workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    PassTimeStory::Rows m_correctPatternMasters;
    PassTimeStory::Rows m_choices;
    std::optional<CorrectIndices> m_correctIndices;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::vector<DropComponent*> m_dropComponents;
    std::vector<DraggableSpriteCard*> m_spriteCards;

public:
    PLATFORM_FIELDS(PassTime5Controller, m_textButtonSource, m_spriteCardSource, m_dropComponentSource, m_dragTutorial, m_spriteRendererLayoutSpacing,
                    m_spriteCardColumn, m_spriteCardLayoutSpacing)
};

}  // namespace MyProject::PassTime::PassTime5
