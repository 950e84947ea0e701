#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectCoreController.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition4 {

// Two different place kanji of the task row, each a word of its own, joined to their readings on the
// kanji connect core, which sets the title and runs the task.
class KanjiPosition4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // InvalidOperationException, naming the task, for a row of fewer than two kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<KanjiCore::KanjiConnectCoreController> m_connectCore;

    PLATFORM_FIELDS(KanjiPosition4Controller, m_connectCore)
};

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition4
