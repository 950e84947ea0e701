/*
 * Sets up and animates the pieces of the arrow-order screen. Setup calls fill the move panels and
 * blank the board's squares; after a right answer, TweenCorrect::PlayAsync drives the squares,
 * panels and picture along the route. It takes one step at a time and waits for each slide to end
 * before the next arrow appears.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/ArrowOrderParts.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::WisdomArrowOrder1 {

PLATFORM_REGISTER_COMPONENT(ArrowPanel, WisdomArrowOrder1ArrowPanel);
PLATFORM_REGISTER_COMPONENT(BoardSquare, WisdomArrowOrder1BoardSquare);
PLATFORM_REGISTER_COMPONENT(TargetSprite, WisdomArrowOrder1TargetSprite);
PLATFORM_REGISTER_COMPONENT(TweenCorrect, WisdomArrowOrder1TweenCorrect);

namespace {
constexpr float kPopSeconds = 0.2f;

// Grows the node from nothing to full size; OutBack carries it slightly past 1 before it settles.
// The link ties the tween to the node's life.
void Pop(Platform::Node* node) {
    node->SetLocalScale({0, 0, 1});
    Platform::DOScale(node, glm::vec3(1.0f), kPopSeconds).SetEase(Platform::Ease::OutBack).SetLink(node);
}
}  // namespace

void ArrowPanel::Setup(int number, NumberSelectOrder::DirectionType directionType) {
    m_numberText->SetText(std::to_string(number));
    m_arrowText->SetText(NumberSelectOrder::DirectionTypeExtensionMethods::GetArrowCharacter(directionType));
}

void ArrowPanel::PlayWalked() {
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(this);
    SetColorComponentExtensionMethods::MarkAsRed2(this);
}

// Leaves the square without star or arrow, so the board gives no hint of the route before the
// walk.
void BoardSquare::Setup(std::function<void()> onClick) {
    m_star->SetLocalScale({0, 0, 1});
    m_arrowText->SetText("");
    m_button->SetOnClick(std::move(onClick));
}

void BoardSquare::Play(NumberSelectOrder::DirectionType directionType) {
    m_arrowText->SetText(NumberSelectOrder::DirectionTypeExtensionMethods::GetArrowCharacter(directionType));
    Pop(m_arrowText->GetNode());
}

void BoardSquare::PlayStar() { TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(this); }

// The route holds the start as well, so it has one square more than there are panels and moves;
// the indexing relies on this. The lists are taken by value because the coroutine still reads them
// after it has been suspended.
Platform::Task<> TweenCorrect::PlayAsync(std::vector<BoardSquare*> route, std::vector<ArrowPanel*> arrowPanels,
                                         std::vector<NumberSelectOrder::DirectionType> moves) {
    Platform::Node* picture = m_targetSprite->GetNode();
    // Step i leaves square i - 1 for square i: with 3 moves and 4 squares, step 1 shows moves[0]
    // on route[0] and slides to route[1].
    for (size_t i = 1; i < route.size(); ++i) {
        // The arrows build up behind the picture.
        route[i - 1]->Play(moves[i - 1]);
        arrowPanels[i - 1]->PlayWalked();
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
        // The square's local x and y are used as the picture's own, so both need parents with the
        // same local space. The picture keeps its z and with it its depth.
        const glm::vec3 to = route[i]->GetNode()->LocalPosition();
        // Destroying this node kills the slide and cancels the wait, so the remaining steps do not
        // run on a screen that is gone.
        co_await Platform::ToTask(Platform::DOLocalMove(picture, glm::vec3(to.x, to.y, picture->LocalPosition().z), m_moveDuration)
                                      .SetEase(Platform::Ease::InOutQuad)
                                      .SetLink(GetNode()),
                                  GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_targetSprite.Get());
}

}  // namespace MyProject::WisdomArrowOrder1
