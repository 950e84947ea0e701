#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"

namespace MyProject {

enum class CommonSpriteColorType : int;

// A unit number line fixed in the scene from 1: a subtraction hops back from the left number to the result.
class NumberLineSubtract final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int kStartNumber = 1;

    std::vector<Platform::TextBase*> NumberTexts() const;
    int Count() const { return static_cast<int>(m_numberTexts.size()); }

    void SetLeftNumber(int leftNumber, CommonSpriteColorType colorType);
    // Marks the result red with the correct feedback.
    void SetResultNumber(int resultNumber);
    // Hops labelled 1, 2, 3 ..., 0.25 s apart, then the result's correct feedback.
    Platform::Task<> PlayAsync();

private:
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    std::vector<Platform::Ref<NumberArrow>> m_numberArrows;
    int m_leftNumber = 0;
    int m_resultNumber = 0;
    PLATFORM_FIELDS(NumberLineSubtract, m_numberTexts, m_numberArrows)
};

}  // namespace MyProject
