#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberOrder1CoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder2Core/NumberOrder2CoreController.h"

namespace MyProject::NumberOrderCore {

// The works that are rows of the order cores. The row's "draw" says how a task row becomes the
// core's numbers: "hundred" ten consecutive numbers with two blanks (core 1) or five consecutive
// numbers (core 2), "skip" a skip sequence with two blanks and wrong cards (core 1) or five
// neighbouring members of it (core 2).
class NumberOrder1CoreWork final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pair of blanks of the previous ten-number task, for the whole run: never the same pair twice in a row.
    static std::vector<int>& OldCorrectNumbers();

private:
    Platform::Ref<NumberOrder1Core::NumberOrder1CoreController> m_coreController;
    PLATFORM_FIELDS(NumberOrder1CoreWork, m_coreController)
};

class NumberOrder2CoreWork final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberOrder2Core::NumberOrder2CoreController> m_coreController;
    PLATFORM_FIELDS(NumberOrder2CoreWork, m_coreController)
};

}  // namespace MyProject::NumberOrderCore
