#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiPosition::KanjiPosition9 {

// Three animals in a row (their places the row's "places", left to right), the title naming the middle
// one, and a word of the task row with its kanji behind a circle that keeps its reading; the child
// traces that kanji. Tracing is never wrong: once done, the kanji shows in red, the middle animal hops,
// the word is read while its characters hop, and the task is answered.
class KanjiPosition9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // InvalidOperationException, naming the task, for a word without a kanji_word row or without the kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The animal the title names.
    const CommonSpriteMaster* AskedAnimal() const { return m_askedAnimal; }

    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<TraceComponent> m_traceComponent;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_correctWord = nullptr;
    size_t m_askedIndex = 0;
    const CommonSpriteMaster* m_askedAnimal = nullptr;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiPosition9Controller, m_spriteButtons, m_kanjiRubyWordText, m_traceComponent)
};

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition9
