#pragma once
#include <optional>
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The mode of the current stroke: the first square a finger enters decides paint or erase, and every
// further square of the stroke takes that state. Forgotten once no finger (nor mouse button) is down,
// and, when it follows the work's single touch, as soon as that finger lifts.
class DrawSquareStateComponent final : public Sorvel::CacheableBehaviour {
public:
    // Ends each stroke when the followed finger lifts, also while other fingers stay down: a second
    // hand on the screen does not carry one stroke's mode into the next.
    void Follow(Sorvel::SingleTouchEvent* singleTouchEvent);

    // False while no stroke has decided.
    bool IsDraw() const { return m_isDraw.value_or(false); }
    bool HasMode() const { return m_isDraw.has_value(); }
    // Sets the mode only when the stroke has none yet.
    void Draw(bool isDraw) {
        if (!m_isDraw) m_isDraw = isDraw;
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;  // optional, set by the template
    PLATFORM_FIELDS(DrawSquareStateComponent, m_singleTouchEvent)

    std::optional<bool> m_isDraw;
};

}  // namespace MyProject
