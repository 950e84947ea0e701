#pragma once
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"

namespace MyProject {

class IHasNormalizedPosition;

// What work select remembers between visits, in memory only: where the folder dialog's grid was scrolled.
class WorkSelectSaveData final {
public:
    void Save(const IHasNormalizedPosition& grid) { m_workFileButtonGridViewScrollPosition.Save(grid); }
    // Nothing while no position is stored.
    void LoadWorkFileButtonGridViewScrollPosition(IHasNormalizedPosition& grid) const {
        m_workFileButtonGridViewScrollPosition.Load(false, grid);
    }
    float WorkFileButtonGridViewScrollPosition() const { return m_workFileButtonGridViewScrollPosition.Value(); }

private:
    ScrollPositionSaver m_workFileButtonGridViewScrollPosition;
};

}  // namespace MyProject
