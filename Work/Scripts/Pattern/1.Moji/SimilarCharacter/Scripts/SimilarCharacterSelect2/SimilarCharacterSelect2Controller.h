#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"

namespace MyProject {

// The look-alike task's picture joined by a line to its name, against the name with every one of the
// asked kana written as its look-alike. The connect core owns the task and its title.
class SimilarCharacterSelect2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::string& CorrectName() const { return m_correctName; }

    Platform::Ref<DragConnectCharacterCoreController> m_coreController;

private:
    std::string m_correctName;

public:

    PLATFORM_FIELDS(SimilarCharacterSelect2Controller, m_coreController)
};

}  // namespace MyProject
