/*
 * Declares a wrapper with a single entry: a row and a start number go in, and the core controller
 * behind m_coreController does the rest.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore33 {
// The full definition is needed only where the core is called, which is in the .cpp.
class NumberAdditionCore33Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore33

namespace NumberAddition1Digit::NumberAddition1Digit33 {

// Hands one addition row to its screen: the line from the caller's start.
class NumberAddition1Digit33Controller final : public Sorvel::CacheableBehaviour {
public:
    // The row does not supply the start number; the caller has to choose it and pass it along.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore33::NumberAdditionCore33Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit33Controller, m_coreController)
};

}  // namespace NumberAddition1Digit::NumberAddition1Digit33
}  // namespace MyProject
