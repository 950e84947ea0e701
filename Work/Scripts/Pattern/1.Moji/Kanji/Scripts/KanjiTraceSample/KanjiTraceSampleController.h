#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject::Kanji::KanjiTraceSample {

// The kanji works that only hand one kanji to the trace-with-model core. The row's kind says where
// the kanji comes from: KanjiNumberTraceSample the numeral of the task id (the title shows and reads
// the number), KanjiTraceSample a random kanji of the task row, KanjiMoneyTraceSample the money task
// row's kanji. The row's title is set before the core builds the screen; the core judges and answers.
class KanjiTraceSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<TraceCharacterSampleCore::TraceCharacterSampleCoreController> m_coreController;

    PLATFORM_FIELDS(KanjiTraceSampleController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTraceSample
