#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Tween/Ease.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkShadowSame1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::OutlineSame {

// A picture's outline drawn as a coloured line, or on a template with a shadow renderer the picture's
// shadow, matched with a picture of the same shape. The row's
// `answer` says how: "buttons" (one picture beside one outline: the same or the different button),
// "drag" (two picture cards: drag the one whose shape the outline shows onto it) or "rotate" (the
// outline stands turned by one to three quarter turns: turn the cards with the rotate button until
// they stand like it, then drag). Tables "tasks" (the pattern ids of each task) and "patterns" (pairs
// of pictures of similar shape with the scale and card columns of each screen).
class OutlineSameController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    enum class Answer { Buttons, Drag, Rotate };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task or pattern that cannot be played:
    // a task without patterns or naming one the pattern table lacks, a pattern whose pictures are not
    // two different catalogue pictures, a scale not above 0 or fewer than one card column.
    static void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkShadowSame1PatternMaster>& patterns, const std::string& patternsName);

private:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // The shape of the picture: its shadow where the template has a shadow renderer, else its outline line.
    void ShowShape(const SpritePtr& sprite);
    Platform::Task<> SetupButtonsAsync(const std::vector<const CommonSpriteMaster*>& pictures, float scale);
    Platform::Task<> SetupCardsAsync(const std::vector<const CommonSpriteMaster*>& pictures, float scale, int column, int taskId);
    Platform::Task<> AnswerButtonAsync(bool isCorrect, VoiceType voiceType, const Platform::Component* button);
    Platform::Task<> AnswerCardAsync(DraggableSpriteCard* card);
    Platform::Task<> RotateAsync();

    Answer m_answer = Answer::Buttons;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<DraggableSpriteCard*> m_cards;
    int m_correctRotateCount = 0;
    int m_currentRotateCount = 0;
    float m_currentAngle = 0.0f;

    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    // Shows the picture itself; the shadow look is the renderer's material and colour.
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<Platform::Node> m_outlineParent;
    Platform::Ref<SpriteButton> m_sampleSpriteButton;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    std::vector<Platform::Ref<SetLocalScaleComponent>> m_setLocalScaleComponents;
    Platform::Ref<SetLocalScaleComponent> m_setLocalScaleComponent;
    Platform::Ref<DraggableSpriteCard> m_draggableSpriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DropComponent> m_dropComponent;
    glm::vec2 m_spriteEntityLayoutSpacing{4.0f, 4.0f};
    Platform::Ref<ButtonEvent> m_rotateButton;
    int m_segments = 192;
    std::vector<CommonSpriteColorType> m_colorTypes;
    float m_rotateDuration = 0.375f;
    Platform::Ease m_rotateEase = Platform::Ease::OutCubic;

public:
    PLATFORM_FIELDS(OutlineSameController, m_splineContainer, m_lineRenderer, m_shadowSpriteRenderer, m_outlineParent, m_sampleSpriteButton, m_sameButton,
                    m_differentButton, m_tweenFadeInOneShot, m_setLocalScaleComponents, m_setLocalScaleComponent,
                    m_draggableSpriteCardSource, m_dragTutorial, m_tweenCheckmark, m_dropComponent, m_spriteEntityLayoutSpacing,
                    m_rotateButton, m_segments, m_colorTypes, m_rotateDuration, m_rotateEase)
};

}  // namespace MyProject::OutlineSame
