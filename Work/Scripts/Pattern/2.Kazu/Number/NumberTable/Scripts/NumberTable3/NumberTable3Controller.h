#pragma once
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1ButtonBase.h"

namespace MyProject::NumberTable::NumberTable3 {

// The title names a colour and a shape; the child reads that cell of the table and taps its number among three.
class NumberTable3Controller final : public NumberTable1ButtonBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

protected:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button) override;

private:
    int m_targetCell = 0;
    std::vector<int> m_choices;

public:
    PLATFORM_FIELDS_BASE(NumberTable3Controller, NumberTable1ButtonBase)
};

}  // namespace MyProject::NumberTable::NumberTable3
