#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore2/KanjiCore2Controller.h"

namespace MyProject::Kanji::KanjiTheme {

// A random kanji and, drawn apart from it, a random word of the task row, the kanji traced in the word
// on kanji core 2 under the row's title. The two draws are independent, so every word of a row must
// hold every kanji of it: the task table is checked for that once per work scene.
class KanjiTraceInWordController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<KanjiCore::KanjiCore2::KanjiCore2Controller> m_coreController;

    PLATFORM_FIELDS(KanjiTraceInWordController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme
