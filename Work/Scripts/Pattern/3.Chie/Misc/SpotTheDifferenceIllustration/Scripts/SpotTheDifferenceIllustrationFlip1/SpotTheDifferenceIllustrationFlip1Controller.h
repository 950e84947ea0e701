#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;

namespace SpotTheDifferenceIllustrationFlip::SpotTheDifferenceIllustrationFlip1 {

// An illustration and its mirror image beside it: after the host's play-in the right one turns about
// its upright axis and, past the half turn, shows the illustration with one thing changed; the child
// taps what is odd in the mirror image. Taps before the turn has ended do nothing; a tap elsewhere after
// it is one miss; the right one rings the change, turns the picture back and shows both in turn.
// Tables "tasks" (a pattern not used yet in the scene) and "patterns", as the plain illustration work.
class SpotTheDifferenceIllustrationFlip1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The first turn has ended: taps are judged.
    bool IsEntered() const { return m_isEntered; }

private:
    Platform::Task<> TurnInAsync();
    Platform::Task<> AnswerAsync(bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<Platform::Sprite> m_firstSprite;
    std::shared_ptr<Platform::Sprite> m_secondSprite;
    bool m_isEntered = false;
    std::function<Platform::Task<>()> m_onAfterPlayInAsync;

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::BoxCollider2D> m_correctBoxCollider2D;
    Platform::Ref<WisdomSelectPart1::RedCircleLineRenderer> m_circleLineRenderer;
    Platform::Ref<Work::Machigaisagashi2Controller::HintController> m_hintController;
    Platform::Ref<Platform::Node> m_rotateBase2;
    float m_rotateDuration = 0.5f;
    Platform::Ease m_rotateEase = Platform::Ease::OutSine;
    float m_rotateDelay2 = 0.5f;
    float m_rotateDuration2 = 1.0f;
    Platform::Ease m_rotateEase2 = Platform::Ease::OutSine;
    bool m_isDebug = false;

public:
    PLATFORM_FIELDS(SpotTheDifferenceIllustrationFlip1Controller, m_spriteRenderers, m_incorrectButton, m_correctButton, m_correctBoxCollider2D,
                    m_circleLineRenderer, m_hintController, m_rotateBase2, m_rotateDuration, m_rotateEase, m_rotateDelay2, m_rotateDuration2,
                    m_rotateEase2, m_isDebug)
};

}  // namespace SpotTheDifferenceIllustrationFlip::SpotTheDifferenceIllustrationFlip1
}  // namespace MyProject
