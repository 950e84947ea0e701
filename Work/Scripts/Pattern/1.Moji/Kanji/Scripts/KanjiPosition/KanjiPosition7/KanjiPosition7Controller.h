#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiPosition::KanjiPosition7 {

// Two animals, side by side or one above the other (the layout whose places, the row's "sideBySide" or
// "stacked", hold a kanji drawn from the task row); the title names the animal at that kanji's place
// and the child traces the kanji. Tracing is never wrong: once done, that animal hops, the kanji is
// read and the task is answered.
class KanjiPosition7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // ArgumentOutOfRangeException for a drawn kanji that is no place of either layout.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int AskedIndex() const { return m_askedIndex; }
    const std::vector<SpriteButton*>& Animals() const { return m_animals; }
    // The animal the title names.
    const CommonSpriteMaster* AskedAnimal() const { return m_askedAnimal; }

    std::vector<Platform::Ref<SpriteButton>> m_horizontalSpriteButtons;
    std::vector<Platform::Ref<SpriteButton>> m_verticalSpriteButtons;
    Platform::Ref<TraceComponent> m_traceComponent;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_correctWord = nullptr;
    std::vector<SpriteButton*> m_animals;
    int m_askedIndex = 0;
    const CommonSpriteMaster* m_askedAnimal = nullptr;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiPosition7Controller, m_horizontalSpriteButtons, m_verticalSpriteButtons, m_traceComponent)
};

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition7
