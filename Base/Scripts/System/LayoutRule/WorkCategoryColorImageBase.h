#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

class WorkCategoryColorMaster;

// A component that colours itself from a work-category colour row; each kind says how in DoSetup.
class WorkCategoryColorImageBase : public Sorvel::CacheableBehaviour {
public:
    void Setup(const WorkCategoryColorMaster& master) { DoSetup(master); }

protected:
    virtual void DoSetup(const WorkCategoryColorMaster& master) = 0;
};

}  // namespace MyProject
