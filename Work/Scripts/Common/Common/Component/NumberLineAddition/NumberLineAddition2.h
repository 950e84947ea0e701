#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"

namespace MyProject {


// A unit number line laid out in the scene: an addition hops forward from the left number to the
// total, the two shown in black.
class NumberLineAddition2 final : public Sorvel::CacheableBehaviour {
public:
    std::vector<Platform::TextBase*> NumberTexts() const;

    // Starts at 1.
    void Setup(int leftNumber, int totalNumber) { Setup(1, leftNumber, totalNumber); }
    void Setup(int startNumber, int leftNumber, int totalNumber);
    // Hops labelled 1, 2, 3 ..., 0.25 s apart; no closing feedback.
    Platform::Task<> PlayAsync();

private:
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    std::vector<Platform::Ref<NumberArrow>> m_numberArrows;
    int m_startNumber = 1;
    int m_leftNumber = 0;
    int m_totalNumber = 0;
    PLATFORM_FIELDS(NumberLineAddition2, m_numberTexts, m_numberArrows)
};

}  // namespace MyProject
