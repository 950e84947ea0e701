#pragma once
#include <memory>
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/CalendarCursor.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek1 {

// A weekday word under the calendar strip with one piece behind an aqua circle that keeps its
// reading, the frame blinking over the word's day; the child traces the hidden kanji. Tracing is
// never wrong: the calendar hops, the kanji shows in red, the word is read while it hops, and the
// task is answered. The day and the word are drawn at one index of the task row, so they agree.
class KanjiDayOfWeek1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::Node> m_calendar;
    Platform::Ref<CalendarCursor> m_calendarCursor;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<TraceComponent> m_traceComponent;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiDayOfWeek1Controller, m_calendar, m_calendarCursor, m_kanjiRubyWordText, m_traceComponent)
};

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek1
