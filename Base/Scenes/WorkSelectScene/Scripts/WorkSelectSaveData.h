#pragma once
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"

namespace MyProject {

class IHasNormalizedPosition;

// What work select remembers between visits, in memory only: where the folder dialog's grid was
// scrolled, and where the main grid was when the child went to the search (the way back from the
// search names no work to jump to, so without it the grid would start at the top again).
class WorkSelectSaveData final {
public:
    void Save(const IHasNormalizedPosition& grid) { m_workFileButtonGridViewScrollPosition.Save(grid); }
    // Nothing while no position is stored.
    void LoadWorkFileButtonGridViewScrollPosition(IHasNormalizedPosition& grid) const {
        m_workFileButtonGridViewScrollPosition.Load(false, grid);
    }
    float WorkFileButtonGridViewScrollPosition() const { return m_workFileButtonGridViewScrollPosition.Value(); }

    void SaveBeforeSearch(const IHasNormalizedPosition& mainGrid) { m_beforeSearchScrollPosition.Save(mainGrid); }
    // Nothing while no position is stored.
    void LoadBeforeSearch(IHasNormalizedPosition& mainGrid) const { m_beforeSearchScrollPosition.Load(false, mainGrid); }

private:
    ScrollPositionSaver m_workFileButtonGridViewScrollPosition;
    ScrollPositionSaver m_beforeSearchScrollPosition;
};

}  // namespace MyProject
