#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/Common/ColorPictureScreen.h"

// The card work keeps a namespace of its own.
namespace MyProject::SelectColorPicture4::SelectColorPicture4 {

using SelectColorPicture::ColorPattern;

// One thing in two colours in a column, a drop target over each picture; two cards, each a colour's
// name on its tint, in a row, in an order of their own. The child drags each card onto the picture
// of its colour; a wrong drop is one miss (the card's own) and the second right drop answers.
class SelectColorPicture4Controller final : public SelectColorPicture::ColorPictureScreen {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The rows in screen order: the pictures top first, the cards left first.
    const std::vector<const ColorPattern*>& PictureRows() const { return m_pictureRows; }
    const std::vector<const ColorPattern*>& CardRows() const { return m_cardRows; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }
    const std::vector<DropComponent*>& Targets() const { return m_targets; }

    // The picture node (its shake and hop); copies are placed in one centred column.
    Platform::Ref<TweenSpriteCorrect> m_spriteTransformSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableTextCard> m_colorCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_colorPanelLayoutSpacing = 4.3f;
    float m_colorCardLayoutSpacing = 3.6f;

private:
    Platform::Task<> AnswerAsync(int index, DraggableTextCard* card, DropComponent* target);
    int TargetIndex(const DropComponent* target) const;

    std::vector<const ColorPattern*> m_pictureRows;
    std::vector<const ColorPattern*> m_cardRows;
    std::vector<TweenSpriteCorrect*> m_pictures;
    std::vector<DropComponent*> m_targets;
    std::vector<DraggableTextCard*> m_cards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS_BASE(SelectColorPicture4Controller, SelectColorPicture::ColorPictureScreen, m_spriteTransformSource, m_dropComponentSource,
                         m_colorCardSource, m_dragTutorial, m_colorPanelLayoutSpacing, m_colorCardLayoutSpacing)
};

}  // namespace MyProject::SelectColorPicture4::SelectColorPicture4
