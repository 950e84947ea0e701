/*
 * Puts the integer rules on top of NoRepeatDraw: which values qualify, and what the error says
 * when the draw comes back empty.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"

#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"

namespace MyProject {

int UsedValues::Get(std::span<const int> values, int defaultValue) {
    auto pick = NoRepeatDraw::Draw(m_usedValues, values, [defaultValue](int v) { return v != defaultValue; }, NoRepeatDraw::Same<int>);
    // ThrowNoCandidate must not return, since the next line reads the optional without a test.
    if (!pick) NoRepeatDraw::ThrowNoCandidate(m_name, "no value other than " + std::to_string(defaultValue) + " among " + NoRepeatDraw::Describe(values));
    return *pick;
}

std::vector<int> UsedValues::GetMultiple(std::span<const int> values, int count, int defaultValue, int emptySlot) {
    // With defaultValue -1 and emptySlot 0, the values -1, 0, 4, 7 leave only 4 and 7: a count of
    // 2 succeeds and 3 throws.
    auto qualifies = [defaultValue, emptySlot](int v) { return v != defaultValue && v != emptySlot; };
    auto picks = NoRepeatDraw::DrawMany(m_usedValues, values, count, qualifies, NoRepeatDraw::Same<int>);
    if (!picks) {
        NoRepeatDraw::ThrowNoCandidate(m_name, std::to_string(count) + " different values other than " + std::to_string(defaultValue) + " and " +
                                                   std::to_string(emptySlot) + " among " + NoRepeatDraw::Describe(values));
    }
    return *picks;
}

}  // namespace MyProject
