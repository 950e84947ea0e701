/*
 * Runs forward and backward hops over numerals that count by a fixed step. SetStartNumber fixes
 * the start and step used by the index lookups, so it precedes the left number and the total, and
 * both of these precede a run. The two public runs reduce to a skip and a take over the arrows and
 * share one private path.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberLineAddition1, NumberLineAddition1);

std::vector<Platform::TextBase*> NumberLineAddition1::NumberTexts() const { return NumberLineHops::Live(m_numberTexts); }

// The field starts at 0, which SetStartNumber refuses, so 0 here means it has not run.
int NumberLineAddition1::Step() const {
    if (m_addNumber == 0) throw Platform::InvalidOperationException("NumberLineAddition1: SetStartNumber comes first");
    return m_addNumber;
}

void NumberLineAddition1::SetStartNumber(int startNumber, int addNumber) {
    if (addNumber == 0) throw Platform::ArgumentOutOfRangeException("a number line's step must not be 0");
    m_startNumber = startNumber;
    m_addNumber = addNumber;
    NumberLineHops::WriteNumerals(m_numberTexts, startNumber, addNumber);
}

void NumberLineAddition1::SetLeftNumber(int leftNumber, CommonSpriteColorType colorType) {
    // The lookup comes before the assignment: a number off the line throws and the earlier left
    // number stays.
    Platform::TextBase* text = NumberLineHops::NumberTextOf(m_numberTexts, leftNumber, m_startNumber, Step());
    m_leftNumber = leftNumber;
    SetColorComponentExtensionMethods::SetColor2(text->AsComponent(), colorType);
}

void NumberLineAddition1::SetTotalNumber(int totalNumber) {
    Platform::TextBase* text = NumberLineHops::NumberTextOf(m_numberTexts, totalNumber, m_startNumber, Step());
    m_totalNumber = totalNumber;
    SetColorComponentExtensionMethods::MarkAsRed2(text->AsComponent());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text->AsComponent());
}

Platform::Task<> NumberLineAddition1::PlayRunAsync(int skip, int take, bool reverse, float interval) {
    const int step = Step();
    Platform::TextBase* total = NumberLineHops::NumberTextOf(m_numberTexts, m_totalNumber, m_startNumber, step);
    return NumberLineHops::ThenCorrect(NumberLineHops::PlayAsync(this, m_numberArrows, skip, take, reverse, step, interval), total);
}

Platform::Task<> NumberLineAddition1::PlayAsync(float interval) {
    const int step = Step();
    // With start 10, step 10, left 30 and total 50, skip is 3 - 1 = 2 and take is 20 / 10 = 2:
    // arrows 2 and 3 hop, labelled 10 and 20.
    return PlayRunAsync(NumberLineHops::IndexOf(m_leftNumber, m_startNumber, step), (m_totalNumber - m_leftNumber) / step, false, interval);
}

Platform::Task<> NumberLineAddition1::Play2Async(float interval) {
    const int step = Step();
    // Skip counts up to the lower number, here the total: left 50 and total 30 on that same line
    // also give skip 2 and take 2, but arrow 3 hops before arrow 2.
    return PlayRunAsync(NumberLineHops::IndexOf(m_totalNumber, m_startNumber, step), (m_leftNumber - m_totalNumber) / step, true, interval);
}

}  // namespace MyProject
