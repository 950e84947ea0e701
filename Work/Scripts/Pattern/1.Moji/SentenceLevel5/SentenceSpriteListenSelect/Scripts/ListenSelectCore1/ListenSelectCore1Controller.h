#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ClockListenSelectCore1/ClockListenSelectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/SentenceSpriteListenSelectCore1/SentenceSpriteListenSelectCore1Controller.h"

namespace MyProject {

class WorkRow;

// The kind of every listen-select work: the row's source picks the right and the wrong choice from
// the row's tables and hands them to the screen of the template (the row's screen), which judges and
// answers. A template carries one screen; the others stay empty.
class ListenSelectCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The screen a source needs; InvalidOperationException naming the row when the template has none.
    SentenceSpriteListenSelectCore1Controller& SentenceCore(const WorkRow& row) const;
    IClockListenSelectCore& ClockCore(const WorkRow& row) const;
    // The choices of the screen the template carries.
    const ListenSelectChoices& Choices() const;

    Platform::Ref<SentenceSpriteListenSelectCore1Controller> m_sentenceCore;
    Platform::Ref<ClockDigitalListenSelectCore1Controller> m_digitalClockCore;
    Platform::Ref<ClockAnalogListenSelectCore1Controller> m_analogClockCore;
    PLATFORM_FIELDS(ListenSelectCore1Controller, m_sentenceCore, m_digitalClockCore, m_analogClockCore)
};

}  // namespace MyProject
