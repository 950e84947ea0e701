#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred2/NumberBalloon.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberHundred2 {

// Balloons of consecutive numbers fly about and bounce off the template's walls; the child taps them
// from the smallest up. A taken balloon stops where it is; tapping it again is no miss.
class NumberHundred2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The start places: a centred grid of 18 cells, 6 a row.
    static constexpr int CELL_COUNT = 18;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    const std::vector<NumberBalloon*>& Balloons() const { return m_numberBalloons; }
    int ExpectedIndex() const { return m_expectedIndex; }

private:
    Platform::Task<> AnswerAsync(int index, int number, NumberBalloon* balloon);

    Platform::Ref<NumberBalloon> m_numberBalloonSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    std::vector<Platform::Color> m_colors;
    float m_minSpeed = 1.0f;
    float m_maxSpeed = 2.0f;
    PLATFORM_FIELDS(NumberHundred2Controller, m_numberBalloonSource, m_correctPlayers, m_colors, m_minSpeed, m_maxSpeed)

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberBalloon*> m_numberBalloons;
    int m_expectedIndex = 0;
};

}  // namespace MyProject::NumberHundred2
