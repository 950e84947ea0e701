#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"

namespace MyProject::NumberTable::NumberTable2 {

// One cell of the table shows one more or one less than its shapes: the child taps that cell.
class NumberTable2Controller final : public NumberTable1Base {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // One less or one more than the true count, never 0.
    static int WrongCount(int trueCount);

private:
    Platform::Task<> AnswerAsync(int cell);

    int m_wrongCell = 0;

public:
    PLATFORM_FIELDS_BASE(NumberTable2Controller, NumberTable1Base)
};

}  // namespace MyProject::NumberTable::NumberTable2
