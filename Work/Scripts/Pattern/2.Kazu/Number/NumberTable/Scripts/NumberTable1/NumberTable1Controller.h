#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"

namespace MyProject::NumberTable::NumberTable1 {

// One cell of the table shows "？": the child counts that row's shapes in that column's colour and taps
// the number among three.
class NumberTable1Controller final : public NumberTable1Base {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.25f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    int m_questionCell = 0;
    std::vector<int> m_choices;

public:
    PLATFORM_FIELDS_BASE(NumberTable1Controller, NumberTable1Base, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberTable::NumberTable1
