#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"

namespace MyProject::NumberTable::NumberTable4 {

// The title gives a count found once in the table; the child taps, of two buttons naming a colour and a
// shape, the one of that count's cell.
class NumberTable4Controller final : public NumberTable1Base {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.25f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    int m_correctCell = 0;
    std::vector<int> m_choiceCells;

public:
    PLATFORM_FIELDS_BASE(NumberTable4Controller, NumberTable1Base, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberTable::NumberTable4
