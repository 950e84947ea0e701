#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber2 {

// As many pictures of one thing as the task's number (its task id, 1 to 10) and the field where the
// child traces that number's kanji numeral; the pictures count when tapped. Tracing is never wrong:
// once traced the pictures hop and count up in kanji numerals and the task ends. The row gives the
// title with the picture's name.
class KanjiNumber2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<Platform::Node> m_spriteButtonBase;
    CountedLayout m_layout{10, 3, 3, 4, 3, 0.75f, 1.8f};

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;

public:
    PLATFORM_FIELDS(KanjiNumber2Controller, m_spriteButtonSource, m_traceComponent, m_spriteButtonBase, m_layout)
};

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber2
