/*
 * Declares a screen component whose work starts in SetupAsync and goes on in AnswerAsync after a
 * right drop. Node references and layout numbers are serialized fields, while the cards are cloned
 * at run time. What belongs to a single question is kept in Context, which the card callbacks
 * share, so m_numberCards is the one run-time member here.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionHundredSteps.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber11 {

// The first addend as bundles and singles; the child drags the card whose pictures make the total onto
// the drop area. Round-ten rows offer two cards of bundles, up-to-hundred rows three of singles.
class NumberAdditionHundred11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Completes once the board is ready, not when the question is answered. The answer arrives
    // later through the card callbacks.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Round-ten: the second addend and a round ten a step from it; up-to-hundred: the second addend
    // and two numbers from 1 to 9 within 2 of it.
    static std::vector<int> CardNumbers(const HundredSteps::Family& family, int rightNumber);

    // Empty until SetupAsync has cloned the cards, which happens after the pictures have loaded.
    // The pointers are plain and carry no ownership.
    const std::vector<DraggableNumberSpriteCard*>& NumberCards() const { return m_numberCards; }

private:
    // Defined in the source file, which keeps the question's state out of this header.
    struct Context;
    // Started by a card's right-drop callback and not awaited there.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberSpriteCard* card);

    // The two picture sources are templates: the first addend's bundles and singles are cloned
    // from them under the two left parents.
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    // Template for the answer cards, cloned once for each number that CardNumbers returns.
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Where the bundles and the singles are gathered after a right drop, apart from the left
    // parents used at setup.
    Platform::Ref<Platform::Node> m_correctTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctOneSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    // Bundles and singles of the first addend have their own column counts and spacings, since the
    // two groups are laid out separately.
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // The cards' pictures: bundles (round-ten) or singles, on the card's own grid.
    glm::vec2 m_cardTenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_cardOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // Shared by both kinds of card. Only the spacing differs between bundles and singles.
    int m_cardSpriteButtonColumn = 5;
    float m_numberCardLayoutSpacings = 0;
    glm::vec2 m_correctTenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // One column count serves both gathered groups, whereas spacing and scale are set for each
    // group.
    int m_correctSpriteButtonColumn = 10;
    float m_correctTenSpriteButtonScale = 1.0f;
    float m_correctOneSpriteButtonScale = 1.0f;
    // A new serialized field has to be added to this list as well as declared above. m_numberCards
    // is left out because SetupAsync fills it.
    PLATFORM_FIELDS(NumberAdditionHundred11Controller, m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_leftTenSpriteButtonParent,
                    m_leftOneSpriteButtonParent, m_leftNumberText, m_numberCardSource, m_dropComponent, m_dragTutorial,
                    m_correctTenSpriteButtonParent, m_correctOneSpriteButtonParent, m_tweenFadeInOneShot, m_tenSpriteButtonColumn,
                    m_oneSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing, m_cardTenSpriteButtonLayoutSpacing,
                    m_cardOneSpriteButtonLayoutSpacing, m_cardSpriteButtonColumn, m_numberCardLayoutSpacings, m_correctTenSpriteButtonLayoutSpacing,
                    m_correctOneSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctTenSpriteButtonScale,
                    m_correctOneSpriteButtonScale)

    std::vector<DraggableNumberSpriteCard*> m_numberCards;
};

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber11
