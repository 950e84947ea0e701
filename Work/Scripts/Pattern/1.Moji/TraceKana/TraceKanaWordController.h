#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/TraceCharacterWordCore/TraceCharacterWordCoreController.h"

namespace MyProject::TraceKana {

// A word holding the kana of the task id traced character by character on the word tracing core: for
// hiragana a picture's name of at most four characters, for katakana one of the shortest katakana names.
class TraceKanaWordController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<TraceCharacterWordCore::TraceCharacterWordCoreController> m_coreController;

    PLATFORM_FIELDS(TraceKanaWordController, m_coreController)
};

}  // namespace MyProject::TraceKana
