/*
 * Sets up the panels of the row and plays the picture rolling along them once the right card is
 * in. Setup leaves on each panel the angle and the picture position that PlayAsync reads later, so
 * the panels must be set up before the roll. A single sprite, m_correctSprite, does the rolling:
 * it takes the place of one panel after another and moves on to the position and angle of the
 * next.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/RotateSpriteParts.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject::WisdomRotateSprite1 {

PLATFORM_REGISTER_COMPONENT(RotateSpritePanel, RotateSpritePanel);
PLATFORM_REGISTER_COMPONENT(TweenCorrect, WisdomRotateSprite1TweenCorrect);

namespace {
constexpr float kRowMoveSeconds = 0.75f;
}  // namespace

// The empty panel gets its sprite and angle too; only its picture node is switched off, because
// the roll still reads that node's position and the panel's angle. The drop place is active
// exactly when the picture is not.
void RotateSpritePanel::Setup(std::shared_ptr<Platform::Sprite> sprite, float angle, bool isHide, bool isLast) {
    m_angle = angle;
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteRenderer->GetNode()->SetEulerAngles({0.0f, 0.0f, angle});
    m_spriteRenderer->GetNode()->SetActive(!isHide);
    m_dropComponent->GetNode()->SetActive(isHide);
    m_arrow->GetNode()->SetActive(!isLast);
}

void TweenCorrect::Initialize() {
    // Awake, the controller's setup and PlayAsync all call this. Whichever comes first hides the
    // picture, and a later call cannot hide it again in the middle of the roll.
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (m_correctSprite) m_correctSprite->GetNode()->SetActive(false);
}

Platform::Task<> TweenCorrect::PlayAsync(int correctAngleIndex, std::shared_ptr<Platform::Sprite> sprite, DraggableSpriteCard* card,
                                         std::vector<RotateSpritePanel*> panels) {
    Initialize();
    if (m_tweenFadeInOneShot) m_tweenFadeInOneShot->PlayTween();
    Platform::Node* self = GetNode();
    const auto cancel = Platform::TweenCancelBehaviour::KillAndCancelAwait;
    co_await Platform::ToTask(Platform::DOLocalMoveY(m_rotateSpritePanelParent.Get(), 0.0f, kRowMoveSeconds).SetEase(Platform::Ease::OutCubic).SetLink(self),
                              self->DestroyToken(), cancel);
    Platform::Node* rolling = m_correctSprite->GetNode();
    // Four panels make three rolls. Writing i + 1 < size, not i < size - 1, keeps an empty list
    // from wrapping round to a huge count.
    for (size_t i = 0; i + 1 < panels.size(); ++i) {
        const glm::vec3 from = panels[i]->SpriteRenderer()->GetNode()->Position();
        const float a = panels[i]->Angle();
        const float toX = panels[i + 1]->SpriteRenderer()->GetNode()->Position().x;
        const float b = panels[i + 1]->Angle();
        // The dropped card stands for the empty panel's picture until the rolling one leaves it.
        if (static_cast<int>(i) == correctAngleIndex && card) card->GetNode()->SetActive(false);
        m_correctSprite->SetSprite(sprite);
        panels[i]->GetNode()->SetActive(false);
        rolling->SetActive(true);
        // The start is the full world position, while the tween below changes x only, so the
        // height stays that of the panel being left.
        rolling->SetPosition(from);
        rolling->SetLocalEulerAngles({0.0f, 0.0f, a});
        // A quarter turn clockwise is the short way from a to b.
        Platform::Sequence roll = Platform::Sequence::Create().SetLink(self);
        roll.Join(Platform::DOMoveX(rolling, toX, m_moveDuration).SetEase(m_moveEase))
            .Join(Platform::DOLocalRotateZ(rolling, b, m_moveDuration, Platform::RotateMode::Fast).SetEase(m_rotateEase));
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
        co_await Platform::ToTask(roll, self->DestroyToken(), cancel);
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // The loop never hides the last panel, nor the card when the empty panel is the last one: with
    // three panels and correctAngleIndex 2, i stops at 1.
    for (RotateSpritePanel* panel : panels) panel->GetNode()->SetActive(false);
    if (card) card->GetNode()->SetActive(false);
    m_tweenSpriteCorrect->Play();
}

}  // namespace MyProject::WisdomRotateSprite1
