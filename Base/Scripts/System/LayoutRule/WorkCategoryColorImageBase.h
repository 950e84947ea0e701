#pragma once
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

class WorkCategoryColorMaster;

// A component that colours itself from a work-category colour row; each kind says how in DoSetup.
// A screen sets up a whole group of them through the one-value setup contract.
class WorkCategoryColorImageBase : public Sorvel::CacheableBehaviour, public ISetup<WorkCategoryColorMaster> {
public:
    void Setup(const WorkCategoryColorMaster& master) final { DoSetup(master); }

protected:
    virtual void DoSetup(const WorkCategoryColorMaster& master) = 0;
};

}  // namespace MyProject
