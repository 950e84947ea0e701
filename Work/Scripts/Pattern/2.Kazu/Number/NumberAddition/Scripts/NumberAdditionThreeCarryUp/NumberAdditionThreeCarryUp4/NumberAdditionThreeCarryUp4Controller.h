/*
 * Declares the controller of the three-group keypad question, with the scene references and layout
 * values it works from. Setup fills a Context that the keypad callback keeps alive, and each entry
 * is judged against it. One set of layout values places the three starting groups and a second set
 * places the single block they are gathered into.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"

namespace MyProject {
// Declared here without their headers because this header uses both types only by pointer or
// reference; code that calls into them has to include the full definitions.
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionThreeCarryUp::NumberAdditionThreeCarryUp4 {

// Three groups of one picture with their counts; the child types the total on the keypad. The entry
// is read aloud; a right one gathers the pictures into one block and counts them.
class NumberAdditionThreeCarryUp4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The problem is read before the first suspension and not kept, so the caller's reference need
    // not outlast that point.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem);

    // Returns whatever the reference currently holds; ownership does not pass to the caller.
    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }

private:
    // One is made per setup, filled there and only read while answering, so repeated tries see the
    // same state. The scene is a plain pointer and must outlive every entry made on the keypad.
    struct Context {
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        // Entry k holds the pictures of addend k: for 8 + 5 + 4 the sizes are 8, 5 and 4, and
        // correctNumber is 17.
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
    };
    // Takes the shared pointer by value so that the coroutine itself keeps the context alive
    // across its awaits.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The three parents pair with the three number texts by position, first to third.
    Platform::Ref<Platform::Node> m_firstSpriteButtonParent;
    Platform::Ref<Platform::Node> m_secondSpriteButtonParent;
    Platform::Ref<Platform::Node> m_thirdSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    // Columns of each starting group: 8 pictures stand in rows of 3, 3 and 2.
    int m_spriteButtonColumn = 3;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // Columns of the gathered block, independent of the groups' own: 17 pictures stand in rows of
    // 6, 6 and 5.
    int m_correctSpriteButtonColumn = 6;
    float m_correctSpriteButtonScale = 1.0f;
    // A field added above must also be named here to belong to the listed set.
    PLATFORM_FIELDS(NumberAdditionThreeCarryUp4Controller, m_firstNumberText, m_secondNumberText, m_thirdNumberText, m_spriteButtonSource,
                    m_firstSpriteButtonParent, m_secondSpriteButtonParent, m_thirdSpriteButtonParent, m_tweenFadeInOneShot, m_numberKeypad,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionThreeCarryUp::NumberAdditionThreeCarryUp4
