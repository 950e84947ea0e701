#pragma once
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1ButtonBase.h"

namespace MyProject::NumberTable::NumberTable4 {

// The title gives a count found once in the table; the child taps, of two buttons naming a colour and a
// shape, the one of that count's cell.
class NumberTable4Controller final : public NumberTable1ButtonBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

protected:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button) override;

private:
    int m_correctCell = 0;
    std::vector<int> m_choiceCells;

public:
    PLATFORM_FIELDS_BASE(NumberTable4Controller, NumberTable1ButtonBase)
};

}  // namespace MyProject::NumberTable::NumberTable4
