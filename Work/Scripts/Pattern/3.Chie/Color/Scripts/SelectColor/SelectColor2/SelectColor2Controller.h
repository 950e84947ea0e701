/*
 * Declares the two-picture matching task: the serialized fields supply one panel and one card as
 * sources, SetupAsync clones two of each, and drops reach AnswerAsync through the cards'
 * callbacks.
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
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor2/ColorPanel.h"

namespace MyProject {

class CommonSpriteColorMaster;
class IWorkMixScene;
class WorkVoicePlayer;

// Two pictures and two colour-name cards; the child drags each card onto the picture of its colour.
class SelectColor2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Takes no limit, unlike the version in SelectColor3Controller, since this task shows two
    // pictures whatever the row's counts.
    static SelectColor::RowNeeds Needs();

    Platform::Ref<SelectColor2::ColorPanel> m_colorPanelSource;
    Platform::Ref<DraggableTextCard> m_colorCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_colorPanelLayoutSpacing = 3.4f;
    float m_colorCardLayoutSpacing = 3.2f;
    PLATFORM_FIELDS(SelectColor2Controller, m_colorPanelSource, m_colorCardSource, m_dragTutorial, m_colorPanelLayoutSpacing,
                    m_colorCardLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index, DraggableTextCard* card, SelectColor2::ColorPanel* panel);

    // Set first in SetupAsync; the cards' actions use it later through this object.
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // Clones in picture order, so a drop's Index counts into this list and into pictureColors
    // alike.
    std::vector<SelectColor2::ColorPanel*> m_panels;
    std::vector<DraggableTextCard*> m_cards;
    // Empty until SetupAsync fills it, ahead of the cards whose drops make AnswerAsync dereference
    // it.
    std::optional<CorrectIndices> m_correctIndices;
};

}  // namespace MyProject
