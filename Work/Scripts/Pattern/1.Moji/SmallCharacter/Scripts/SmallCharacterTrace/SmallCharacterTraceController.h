#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Core/TraceCharacterCore/TraceCharacterCoreController.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;

namespace SmallCharacterTrace {

// The small kana the task id numbers, traced beside up to three pictures whose names hold it; with
// none, one button speaks the kana. The tracing core owns the task from there.
class SmallCharacterTraceController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Up to three pictures of different groups whose names in the kana's script hold it, in random
    // order; not kept from the run's other draws.
    static std::vector<const CommonSpriteMaster*> Pictures(const std::string& kana);

    Platform::Ref<TraceCharacterCore::TraceCharacterCoreController> m_coreController;
    Platform::Ref<ClickableCharacterText> m_hiraganaButton;

private:
    IWorkMixScene* m_scene = nullptr;

public:
    PLATFORM_FIELDS(SmallCharacterTraceController, m_coreController, m_hiraganaButton)
};

}  // namespace SmallCharacterTrace

}  // namespace MyProject
