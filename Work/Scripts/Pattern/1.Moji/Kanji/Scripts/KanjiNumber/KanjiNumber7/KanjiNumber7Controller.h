#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber6/NumberPanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber7 {

// The ten number panels with the task's number's kanji behind "？" and the field where the child traces
// that kanji. Tracing is never wrong: once traced the panel shows the kanji in red and the task ends.
class KanjiNumber7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<KanjiNumber6::NumberPanel> m_numberPanelSource;
    RubySettingAsset m_rubySettingAsset;
    std::vector<Platform::Color> m_colors;
    glm::vec2 m_numberPanelLayoutSpacing{3.2f, 1.45f};
    Platform::Ref<TraceComponent> m_traceComponent;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;
    Platform::TextMesh* m_questionText = nullptr;

public:
    PLATFORM_FIELDS(KanjiNumber7Controller, m_numberPanelSource, m_rubySettingAsset, m_colors, m_numberPanelLayoutSpacing, m_traceComponent)
};

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber7
