/*
 * Declares the component for a handwritten sum of three picture groups. Its references fall into
 * three sets: the formula line with its result text, the three group parents with the picture they
 * are cloned from, and the parent that receives the pictures after a right answer. Each of the two
 * picture layouts has its own spacing and column count, so the groups and the gathered pictures
 * can be arranged independently. The numbers and pictures of one task live in Context, not in the
 * component.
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
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionThreeNew::NumberAdditionThreeNew3 {

// The formula first + second + third = ? over the three groups, which share one grid sized for the
// largest; the child writes the result by hand (one digit: the task table is refused for a total
// above 9). On the right one the result shows in red, the pictures gather, the formula is read and
// the pictures are counted.
class NumberAdditionThreeNew3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The upper limit for the total, handed to the problem choice by the first SetupAsync; the
    // overload that is given a problem does not check it.
    static constexpr int MAX_RESULT = 9;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Copies the setup data and reads the problem before its first suspension, so neither argument
    // has to outlive that point.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem);

private:
    struct Context {
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        std::array<int, 3> addends{};
        // One vector for each addend, in formula order. The pointers do not own the pictures, and
        // a vector stays empty when its group has no positions.
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
        NumberAdditionThree::Screen::FormulaVoices voices;
    };
    // Takes the context by value, which keeps the groups and numbers alive through the waits
    // between animation and voices.
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Context> context);
    NumberAdditionThree::Screen::FormulaTexts Formula() const;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_plusText1;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_plusText2;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    // Stands apart from the six texts that Formula() returns, because it receives the written
    // answer only after the right result.
    Platform::Ref<Platform::TextBase> m_questionText;
    // The picture that is cloned for all three groups; the chosen sprite is set on the clones.
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_firstSpriteButtonParent;
    Platform::Ref<Platform::Node> m_secondSpriteButtonParent;
    Platform::Ref<Platform::Node> m_thirdSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    // Columns of the grid shared by the three groups: at the default of 3, an addend of 5 needs at
    // least two rows.
    int m_spriteButtonColumn = 3;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // Columns for the gathered pictures: at the default of 6, a total of 9 needs at least two
    // rows.
    int m_correctSpriteButtonColumn = 6;
    float m_correctSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberAdditionThreeNew3Controller, m_drawCharacterComponent, m_formulaBase, m_firstNumberText, m_plusText1, m_secondNumberText,
                    m_plusText2, m_thirdNumberText, m_equalText, m_questionText, m_spriteButtonSource, m_firstSpriteButtonParent,
                    m_secondSpriteButtonParent, m_thirdSpriteButtonParent, m_correctSpriteButtonParent, m_spriteButtonLayoutSpacing, m_spriteButtonColumn,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionThreeNew::NumberAdditionThreeNew3
