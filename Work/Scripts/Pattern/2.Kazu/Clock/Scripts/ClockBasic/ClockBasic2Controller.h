#pragma once
#include <array>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"

namespace MyProject {

// Two clocks show the same time; one has its numerals in the right places, the other not. Tap the
// right one.
class ClockBasic2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Dial = std::array<int, 12>;  // the numeral at each place, from one o'clock clockwise
    static const Dial& RightDial();
    // By task number 1 to 5; ArgumentOutOfRangeException for any other.
    static const Dial& WrongDial(int taskNumber);
    // 3 o'clock for task ids up to 5, then any hour but 12.
    static int Hour(int taskId);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<ClockWithNumberButton>> m_clockButtons;

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, ClockWithNumberButton* button, const Dial* dial);

public:
    PLATFORM_FIELDS(ClockBasic2Controller, m_clockButtons)
};

}  // namespace MyProject
