/*
 * Declares a thin screen component that owns no problem logic: it joins a problem picker asset to
 * a core controller that shows the table.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/NumberSubtractGridCore2/NumberSubtractGridCore2Controller.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGrid2 {

// The wrong cell of a within-ten table, tapped.
class NumberSubtractGrid2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Finishes only when the core's set-up has finished, since the whole chain is awaited.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The bound of the wrong numbers the screen may offer.
    static constexpr int kMaxNumber = 10;

private:
    // Both this and m_utils must be set, as the shared set-up throws when either is empty. They
    // are therefore both named in the field list.
    Platform::Ref<NumberSubtractGrid::NumberSubtractGridCore::NumberSubtractGridCore2::NumberSubtractGridCore2Controller> m_coreController;
    Platform::AssetRef<NumberSubtractGridUtils> m_utils;
    PLATFORM_FIELDS(NumberSubtractGrid2Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGrid2
