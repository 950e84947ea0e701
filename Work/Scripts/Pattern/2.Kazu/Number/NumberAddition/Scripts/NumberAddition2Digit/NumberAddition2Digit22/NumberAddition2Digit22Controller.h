/*
 * Declares the component that connects a caller's addition row to the layout 22 core; the number
 * limit is not a parameter.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// These names are used only by reference below, which lets the header do without their full
// definitions.
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore22 {
// Declared by name only, so a source file that calls the core must include its header itself.
class NumberAdditionCore22Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore22

namespace NumberAddition2Digit::NumberAddition2Digit22 {

// Hands one addition row to its screen: a second addend of at most 19.
class NumberAddition2Digit22Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // Setup throws when this reference is empty, so it has to be filled in before SetupAsync is
    // called.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore22::NumberAdditionCore22Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit22Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit22
}  // namespace MyProject
