#pragma once
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"

namespace MyProject {

class IHasNormalizedPosition;

// What work select remembers between visits, in memory only: where the folder dialog's grid was
// scrolled, and where the main grid was when the child went to the search or the tests (the way back
// from either names no work to jump to, so without it the grid would start at the top again).
class WorkSelectSaveData final {
public:
    void Save(const IHasNormalizedPosition& grid) { m_workFileButtonGridViewScrollPosition.Save(grid); }
    // Nothing while no position is stored.
    void LoadWorkFileButtonGridViewScrollPosition(IHasNormalizedPosition& grid) const {
        m_workFileButtonGridViewScrollPosition.Load(false, grid);
    }
    float WorkFileButtonGridViewScrollPosition() const { return m_workFileButtonGridViewScrollPosition.Value(); }

    void SaveBeforeLeaving(const IHasNormalizedPosition& mainGrid) { m_beforeLeavingScrollPosition.Save(mainGrid); }
    // Nothing while no position is stored.
    void LoadBeforeLeaving(IHasNormalizedPosition& mainGrid) const { m_beforeLeavingScrollPosition.Load(false, mainGrid); }

private:
    ScrollPositionSaver m_workFileButtonGridViewScrollPosition;
    ScrollPositionSaver m_beforeLeavingScrollPosition;
};

}  // namespace MyProject
