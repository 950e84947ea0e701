#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder2Core/NumberOrder2CoreController.h"

namespace MyProject::NumberSelectOrderSmall4 {

// The task's numbers dragged into order on the order-them-all screen: largest first on the even
// places of each group of five task ids, smallest first elsewhere. The screen sets the title and
// judges the drops.
class NumberSelectOrderSmall4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<NumberOrder2Core::NumberOrder2CoreController> m_coreController;

    PLATFORM_FIELDS(NumberSelectOrderSmall4Controller, m_coreController)
};

}  // namespace MyProject::NumberSelectOrderSmall4
