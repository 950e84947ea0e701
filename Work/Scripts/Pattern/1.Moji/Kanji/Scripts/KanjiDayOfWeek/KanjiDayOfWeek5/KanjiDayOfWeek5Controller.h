#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/CalendarCursor.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek5 {

// A weekday word without readings, its first kanji in red, the frame over its day; the child taps the
// red kanji's reading among two. The right answer writes the reading over the red kanji only.
class KanjiDayOfWeek5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The right reading button's index, for the work player.
    int CorrectIndex() const { return m_correctIndex; }

    Platform::Ref<CalendarCursor> m_calendarCursor;
    Platform::Ref<KanjiRubyWordText2> m_kanjiRubyWordText;
    std::vector<Platform::Ref<ClickableCharacterText>> m_rubyButtons;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::vector<KanjiRubyData> m_revealPieces;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS(KanjiDayOfWeek5Controller, m_calendarCursor, m_kanjiRubyWordText, m_rubyButtons)
};

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek5
