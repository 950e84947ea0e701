#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/CalendarCursor.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek4 {

// The frame blinks over a day of the calendar strip; the child taps that day's word among two word
// buttons with readings. The day and the right word are drawn at one index of the task row, so the
// marked day and the answer agree.
class KanjiDayOfWeek4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The word buttons and the right one's index, for the work player.
    const std::vector<KanjiRubyButton*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const;

    Platform::Ref<CalendarCursor> m_calendarCursor;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    float m_textButtonLayoutSpacing = 5.0f;

private:
    Platform::Task<> AnswerAsync(int index, KanjiRubyButton* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_correct = nullptr;
    std::vector<const KanjiWordMaster*> m_choices;
    std::vector<KanjiRubyButton*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiDayOfWeek4Controller, m_calendarCursor, m_kanjiRubyButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek4
