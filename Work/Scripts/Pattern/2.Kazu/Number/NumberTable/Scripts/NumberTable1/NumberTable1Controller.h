#pragma once
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1ButtonBase.h"

namespace MyProject::NumberTable::NumberTable1 {

// One cell of the table shows "？": the child counts that row's shapes in that column's colour and taps
// the number among three.
class NumberTable1Controller final : public NumberTable1ButtonBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

protected:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button) override;

private:
    int m_questionCell = 0;
    std::vector<int> m_choices;

public:
    PLATFORM_FIELDS_BASE(NumberTable1Controller, NumberTable1ButtonBase)
};

}  // namespace MyProject::NumberTable::NumberTable1
