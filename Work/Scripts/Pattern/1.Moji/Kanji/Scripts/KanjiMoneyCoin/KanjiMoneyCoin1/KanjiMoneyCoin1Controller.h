#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin1 {

// A coin or note, its kanji name under it with one piece behind a circle that keeps its reading, and
// a field where the child traces that piece. The task row ("tasks") gives the moneys, drawn without
// repeats in the work scene, and the places that may be hidden. Tracing is never wrong: once done the
// kanji shows in red, the name is read while its characters hop, and the task is answered.
class KanjiMoneyCoin1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    MoneySpriteSetting m_moneySpriteSetting;
    // A note is wider than a coin's picture box and is drawn larger so its face reads.
    float m_billScale = 1.5f;

private:
    // The money's name as its kanji are read (not its amount).
    struct KanjiVoice final : IHasVoiceFileName {
        std::string file;
        const std::string& VoiceFileName() const override { return file; }
    };

    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    KanjiVoice m_kanjiVoice;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiMoneyCoin1Controller, m_spriteButton, m_traceComponent, m_kanjiRubyWordText, m_moneySpriteSetting, m_billScale)
};

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin1
