#pragma once
#include <cstdint>
#include <functional>
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"

namespace Sorvel {

// A switch with extra callbacks for turning true and turning false; they run after OnChange on
// every notifying change that leaves the value so, also when it was so already.
class SelectableBool : public Selectable<bool> {
public:
    SelectableBool() = default;
    explicit SelectableBool(bool value) : Selectable<bool>(value) {}

    std::function<void()>& OnChangeToTrue() { return m_onChangeToTrue; }
    std::function<void()>& OnChangeToFalse() { return m_onChangeToFalse; }

    void Not() { SetValue(!Value()); }
    void True() { SetValue(true); }
    void False() { SetValue(false); }
    uint8_t ToByte() const { return Value() ? 1 : 0; }

    // Drops all three callbacks: the owner that set them may be gone.
    void Dispose() override;

protected:
    void DoOnChanged() override;

private:
    std::function<void()> m_onChangeToTrue;
    std::function<void()> m_onChangeToFalse;
};

}  // namespace Sorvel
