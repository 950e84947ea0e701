#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"

namespace MyProject::DakutenHandakutenSelect2 {

// The marked kana numbered by the task id or its plain kana, drawn at random, left open in the name
// of a picture that holds it; the two kana are the cards. The drag core owns the task from there.
class DakutenHandakutenSelect2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DragCharacterCoreController> m_coreController;

    PLATFORM_FIELDS(DakutenHandakutenSelect2Controller, m_coreController)
};

}  // namespace MyProject::DakutenHandakutenSelect2
