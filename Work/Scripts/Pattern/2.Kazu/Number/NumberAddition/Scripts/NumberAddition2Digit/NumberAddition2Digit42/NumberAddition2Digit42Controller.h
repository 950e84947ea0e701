#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAddition2Digit::NumberAddition2Digit42 {

// Two groups of one picture with the total typed on the keypad; the right total gathers the
// pictures and counts them.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; one picture stands for the
// row's "step" (a round-ten row counts in tens), the pictures are the row's "pictures" (the catalogue's,
// or the hundred works' bundles of ten, with single ones for what is less than a bundle: those gather
// into blocks of their own and count on from the tens, on a template with one pictures); the title is
// the row's.
class NumberAddition2Digit42Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int step = 1,
                                NumberAdditionHundredPictures::Source source = NumberAdditionHundredPictures::Source::Catalogue);

    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }
    const std::vector<SpriteButtonWithNumberSimple*>& LeftSpriteButtons() const { return m_leftSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& RightSpriteButtons() const { return m_rightSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& LeftOneSpriteButtons() const { return m_leftOneSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& RightOneSpriteButtons() const { return m_rightOneSpriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);
    Platform::Task<> GatherTensAndOnesAsync(std::shared_ptr<Context> context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    // The single ones, on the templates that show them: their source, the groups' and the gathered
    // block's parents, and the gathered tens' parent.
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctOneSpriteButtonParent;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_correctOneSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberAddition2Digit42Controller, m_leftNumberText, m_rightNumberText, m_spriteButtonSource, m_leftSpriteButtonParent,
                    m_rightSpriteButtonParent, m_tweenFadeInOneShot, m_numberKeypad, m_spriteButtonLayoutSpacing, m_spriteButtonColumn,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale, m_oneSpriteButtonSource,
                    m_leftOneSpriteButtonParent, m_rightOneSpriteButtonParent, m_correctTenSpriteButtonParent, m_correctOneSpriteButtonParent,
                    m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, m_correctOneSpriteButtonLayoutSpacing, m_correctOneSpriteButtonScale)

    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_rightSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_leftOneSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_rightOneSpriteButtons;
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit42
}  // namespace MyProject
