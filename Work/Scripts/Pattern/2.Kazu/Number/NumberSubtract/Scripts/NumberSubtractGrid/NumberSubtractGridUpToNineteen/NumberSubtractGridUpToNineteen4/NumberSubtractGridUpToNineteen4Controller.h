/*
 * Declares a work pattern that keeps no grid state of its own: it holds a core controller and a
 * utils asset, and its setup passes both on together with the number bound.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUpToNineteenUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/NumberSubtractGridCore4/NumberSubtractGridCore4Controller.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen4 {

// The hidden cells of a table up to nineteen, filled with number cards.
class NumberSubtractGridUpToNineteen4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The bound of the wrong numbers the screen may offer.
    static constexpr int kMaxNumber = 19;

private:
    // The core that does the work; setup hands it over as a plain pointer through Get(), so this
    // reference has to be assigned before SetupAsync runs.
    Platform::Ref<NumberSubtractGrid::NumberSubtractGridCore::NumberSubtractGridCore4::NumberSubtractGridCore4Controller> m_coreController;
    Platform::AssetRef<NumberSubtractGridUpToNineteenUtils> m_utils;
    // Repeats the member names for the platform's field serialization, so renaming a member means
    // renaming it here too.
    PLATFORM_FIELDS(NumberSubtractGridUpToNineteen4Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen4
