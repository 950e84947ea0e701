/*
 * Keeps the state of a task with one asked number among several balloons. SetupAsync fills the
 * balloons, their numbers and the right number together, and AnswerAsync reads them later on a
 * tap, so setup has to come first. The accessors give read-only views of that state.
 */
#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberBalloon/NumberBalloon.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberSelectLargeRows.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectLarge1 {

// Two or more number balloons: odd tasks ask for the larger (largest) number, even ones the smaller
// (smallest). Every balloon showing that number is right.
class NumberSelectLarge1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Runs parallel to Numbers(): entry i shows number i, in the order of the draw.
    const std::vector<NumberSelectOrderSmall2::NumberBalloon*>& Balloons() const { return m_balloons; }
    const std::vector<int>& Numbers() const { return m_numbers; }
    int CorrectNumber() const { return m_correctNumber; }

private:
    Platform::Task<> AnswerAsync(NumberSelectOrderSmall2::NumberBalloon* balloon, int number);

    Platform::Ref<NumberSelectOrderSmall2::NumberBalloon> m_numberBalloonSource;
    glm::vec2 m_layoutSpacings{2.6f, 2.8f};
    // Bounds both the load check and the layout search, so a count that passed the check is looked
    // up within the same grid.
    Number::NumberLayoutArea m_maxColumnRowData;
    PLATFORM_FIELDS(NumberSelectLarge1Controller, m_numberBalloonSource, m_layoutSpacings, m_maxColumnRowData)

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberSelectOrderSmall2::NumberBalloon*> m_balloons;
    std::vector<int> m_numbers;
    // Stays 0 until setup; the checked tables hold 1 to 10, so no balloon shows it.
    int m_correctNumber = 0;
};

}  // namespace MyProject::NumberSelectLarge1
