/*
 * Declares a thin wrapper around one core controller, with two ways to name the problem: a master
 * row or its three numbers. Both take the start number from the caller and go to the same core.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore26 {
// Declared only, so that users of this header do not pull in the core's own; the .cpp includes it
// to make the calls.
class NumberAdditionCore26Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore26

namespace NumberAddition1Digit::NumberAddition1Digit26 {

// Hands one addition row to its screen: the line from the caller's start.
class NumberAddition1Digit26Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber);
    // Four ints in a row: left, right, total, start. A swapped pair would still compile.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber, int startNumber);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore26::NumberAdditionCore26Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit26Controller, m_coreController)
};

}  // namespace NumberAddition1Digit::NumberAddition1Digit26
}  // namespace MyProject
