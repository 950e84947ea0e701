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

// A number line laid out in the scene whose numerals count in steps: an addition hops forward from
// the left number to the total, a subtraction (Play2Async) back from the left number to the total.
class NumberLineAddition1 final : public Sorvel::CacheableBehaviour {
public:
    std::vector<Platform::TextBase*> NumberTexts() const;
    int Count() const { return static_cast<int>(m_numberTexts.size()); }

    // Comes first: until then the line has no step. addNumber 0 throws ArgumentOutOfRangeException.
    void SetStartNumber(int startNumber, int addNumber);
    void SetLeftNumber(int leftNumber, CommonSpriteColorType colorType);
    // Marks the total red with the correct feedback.
    void SetTotalNumber(int totalNumber);
    // Hops from the left number up to the total, then the total's correct feedback.
    Platform::Task<> PlayAsync(float interval);
    // Hops from the left number down to the total, then the total's correct feedback.
    Platform::Task<> Play2Async(float interval);

private:
    int Step() const;
    Platform::Task<> PlayRunAsync(int skip, int take, bool reverse, float interval);

    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    std::vector<Platform::Ref<NumberArrow>> m_numberArrows;
    int m_startNumber = 1;
    int m_leftNumber = 0;
    int m_totalNumber = 0;
    int m_addNumber = 0;
    PLATFORM_FIELDS(NumberLineAddition1, m_numberTexts, m_numberArrows)
};

}  // namespace MyProject
