/*
 * Declares the sorting task: SetupAsync clones the serialized sources into slots and cards, and
 * accepted cards come back through AnswerAsync.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

// A row of picture cards; the child drags every card of the asked colour into the slots.
class SelectColor3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // maxCards caps the total and sets how many pictures each colour must have.
    static SelectColor::RowNeeds Needs(int maxCards);

    Platform::Ref<Platform::SpriteRenderer> m_colorBase;
    Platform::Ref<Platform::TextMesh> m_colorNameText;
    // Cloned once for each correct card, so the number of slots shows how many to find.
    Platform::Ref<DropComponent> m_colorPanelSource;
    Platform::Ref<DraggableSpriteCard> m_colorCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_colorPanelLayoutSpacing = 2.4f;
    float m_colorCardLayoutSpacing = 2.6f;
    // Also passed to Needs: raising it lets rows with more cards through but demands more pictures
    // of their colours.
    int m_maxCardCount = 6;  // as many as fit in the row
    PLATFORM_FIELDS(SelectColor3Controller, m_colorBase, m_colorNameText, m_colorPanelSource, m_colorCardSource, m_dragTutorial,
                    m_colorPanelLayoutSpacing, m_colorCardLayoutSpacing, m_maxCardCount)

private:
    Platform::Task<> AnswerAsync(int index, DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // In the shuffled order of the draw; a card's place here is the index given to AnswerAsync.
    std::vector<DraggableSpriteCard*> m_cards;
    // Filled by SetupAsync before the cards get the callback to AnswerAsync, which dereferences
    // it.
    std::optional<CorrectIndices> m_correctIndices;
};

}  // namespace MyProject
