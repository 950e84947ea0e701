#pragma once
#include <optional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// The mode of the current stroke: the first square a finger enters decides paint or erase, and every
// further square of the stroke takes that state. Forgotten once no finger (nor mouse button) is down.
class DrawSquareStateComponent final : public Sorvel::CacheableBehaviour {
public:
    // False while no stroke has decided.
    bool IsDraw() const { return m_isDraw.value_or(false); }
    bool HasMode() const { return m_isDraw.has_value(); }
    // Sets the mode only when the stroke has none yet.
    void Draw(bool isDraw) {
        if (!m_isDraw) m_isDraw = isDraw;
    }

protected:
    void LateUpdate() override;

private:
    std::optional<bool> m_isDraw;
};

}  // namespace MyProject
