#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore2 {

// A kanji word's picture, the word under it with one kanji behind a circle that shows its reading,
// and a field where the child traces that kanji. Tracing is never wrong: once it is done the kanji
// shows in red, the word is read while its characters hop, and the task is answered. The driver
// picks the kanji and the word and sets the title.
class KanjiCore2Controller final : public Sorvel::CacheableBehaviour {
public:
    // The word's first occurrence of the kanji is hidden. InvalidOperationException, naming them, for a
    // word without a row in kanji_word or one that does not hold the kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, std::string kanjiWord);

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<TraceComponent> m_traceComponent;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore2Controller, m_spriteButton, m_kanjiRubyWordText, m_traceComponent)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore2
