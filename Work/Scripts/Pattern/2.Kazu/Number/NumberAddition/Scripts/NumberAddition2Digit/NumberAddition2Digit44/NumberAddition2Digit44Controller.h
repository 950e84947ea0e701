/*
 * Declares a thin component that holds a reference to a core controller and forwards its single
 * setup call there.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore44 {
// A forward declaration is enough for the Ref member below; the source file includes the full
// class because it calls SetupAsync on it.
class NumberAdditionCore44Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore44

namespace NumberAddition2Digit::NumberAddition2Digit44 {

// Hands one addition row to its screen: the caller's line and hint.
class NumberAddition2Digit44Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber, bool isDragTutorial);

private:
    // Must be linked before SetupAsync is called, which throws NullReferenceException when it is
    // empty.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore44::NumberAdditionCore44Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit44Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit44
}  // namespace MyProject
