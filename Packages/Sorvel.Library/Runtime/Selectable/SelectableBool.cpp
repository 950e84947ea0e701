#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"

namespace Sorvel {

void SelectableBool::DoOnChanged() {
    // Run from a copy: a callback may replace itself.
    const std::function<void()> callback = Value() ? m_onChangeToTrue : m_onChangeToFalse;
    if (callback) callback();
}

void SelectableBool::Dispose() {
    Selectable<bool>::Dispose();
    m_onChangeToTrue = nullptr;
    m_onChangeToFalse = nullptr;
}

}  // namespace Sorvel
