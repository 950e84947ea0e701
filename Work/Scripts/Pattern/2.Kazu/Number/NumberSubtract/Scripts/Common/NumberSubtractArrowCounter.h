#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractCounter {
struct Counter;
}

namespace MyProject::NumberSubtractArrowCounter {

// The counter screen of the number line, the base of the screens that show it: the formula, the line
// with the minuend in red, and an arrow under the counter's numeral that glides after it (a new move
// stops the running one); the counter starts at the minuend and reaching the result hops back from it.
class Screen : public Sorvel::CacheableBehaviour {
protected:
    // Lays the screen out for the problem on the line from minNumber to maxNumber and starts the counter.
    void Start(IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber);
    void OnDestroy() override { m_tween.Kill(); }

private:
    void Follow(int value);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_currentNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    Platform::Ref<Platform::SpriteRenderer> m_currentNumberArrow;
    PLATFORM_FIELDS(Screen, m_leftNumberText, m_rightNumberText, m_currentNumberText, m_questionText, m_plusButton, m_minusButton, m_numberLine,
                    m_currentNumberArrow)

    Platform::Tween m_tween;
    int m_minNumber = 0;
    // The buttons' actions point at it, so it lives as long as they do.
    std::shared_ptr<NumberSubtractCounter::Counter> m_counter;
};

}  // namespace MyProject::NumberSubtractArrowCounter
