#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"

namespace MyProject {
class HowToCountTypeNumberMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber5 {

// As the tracing of the counted pictures' kanji, with a counter beside them: a circle and the counter's
// ending, the counter drawn from the row's "counters" (counter types, each with a counting picture).
// Once traced the kanji fills the circle in red, the pictures count up and the counted word is read
// while its characters jump. The row gives the title with the picture's name.
class KanjiNumber5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // InvalidOperationException, naming the row and counter, for a counter without a counting picture
    // or without its word for each of 1 to 10.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The same refusal for a list of counter types, where naming the row.
    static void CheckCounters(const std::string& where, const std::vector<int>& counters);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<Platform::Node> m_spriteButtonBase;
    Platform::Ref<Platform::TextMesh> m_wordText;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    // What stands in the counter word for the kanji until it is traced (the template's).
    std::string m_circleMark;
    CountedLayout m_layout{7, 3, 2, 4, 3, 0.75f, 1.8f};

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    int m_number = 0;
    std::string m_kanji;
    const HowToCountTypeNumberMaster* m_counter = nullptr;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;

public:
    PLATFORM_FIELDS(KanjiNumber5Controller, m_spriteButtonSource, m_traceComponent, m_spriteButtonBase, m_wordText, m_charTweenerScale,
                    m_circleMark, m_layout)
};

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber5
