/*
 * Declares a component that holds a reference to the layout 17 core and offers one awaitable setup
 * for an addition row.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Forward declarations are enough here because the setup only takes references; code that reads
// the row needs the full header.
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore17 {
class NumberAdditionCore17Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore17

namespace NumberAddition2Digit::NumberAddition2Digit17 {

// Hands one addition row to its screen: the counter of the right part.
class NumberAddition2Digit17Controller final : public Sorvel::CacheableBehaviour {
public:
    // Nothing in the signature copies the arguments, so keep both alive until the returned task
    // has finished.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore17::NumberAdditionCore17Controller> m_coreController;
    // A new field that should be serialized has to be named in this list as well.
    PLATFORM_FIELDS(NumberAddition2Digit17Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit17
}  // namespace MyProject
