/*
 * Declares the component that links the up-to-nineteen picker to a core grid screen. The picker
 * decides the task row and the two patterns, the core shows them, and this class adds only the
 * number bound.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUpToNineteenUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/NumberSubtractGridCore1/NumberSubtractGridCore1Controller.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen1 {

// The missing number of a table up to nineteen, tapped among buttons.
class NumberSubtractGridUpToNineteen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // An exception from the row check or the picker passes through to the caller, and the core is
    // then not set up.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The bound of the wrong numbers the screen may offer.
    static constexpr int kMaxNumber = 20;

private:
    // The core does the showing; an empty reference makes the set-up throw.
    Platform::Ref<NumberSubtractGrid::NumberSubtractGridCore::NumberSubtractGridCore1::NumberSubtractGridCore1Controller> m_coreController;
    // The tables loaded by this asset stay in it, so later set-ups with the same asset do not load
    // them again.
    Platform::AssetRef<NumberSubtractGridUpToNineteenUtils> m_utils;
    PLATFORM_FIELDS(NumberSubtractGridUpToNineteen1Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen1
