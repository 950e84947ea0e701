#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/ScrollRect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::GlyphCheckerTest::GlyphCheckerTest1 {

// A tester's work: the task's character as the title, its stroke-order picture and a canvas. Each press
// of the complete button judges everything drawn so far and shows, in the scrolling log, the lines the
// glyph check reported during that run. Nothing is judged for the child: the task is never answered and
// the drawing is never cleared.
class GlyphCheckerTest1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::string& Character() const { return m_character; }
    size_t PatternCount() const { return m_patternDatas.size(); }
    // The lines of the last check so far.
    const std::string& LogLines() const { return m_log; }

    Platform::Ref<PaintDrawArea> m_paintDrawArea;
    Platform::Ref<PaintCompleteButton> m_paintCompleteButton;
    Platform::Ref<PaintCharacterComponent> m_paintCharacterComponent;
    Platform::Ref<PaintDebugPanel> m_paintDebugPanel;
    Platform::Ref<StrokeOrderSpriteRenderer> m_strokeOrderSpriteRenderer;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<Platform::LayoutGroup> m_layoutGroup;
    Platform::Ref<Platform::Text> m_logText;

private:
    void OnMessage(const std::string& message);
    Platform::Task<> CheckAsync();

    std::string m_character;
    std::vector<DrawNumber::WorkHandwritingRecognitionPatternData> m_patternDatas;
    IWorkMixScene* m_scene = nullptr;
    std::string m_log;

public:
    PLATFORM_FIELDS(GlyphCheckerTest1Controller, m_paintDrawArea, m_paintCompleteButton, m_paintCharacterComponent, m_paintDebugPanel,
                    m_strokeOrderSpriteRenderer, m_scrollRect, m_layoutGroup, m_logText)
};

}  // namespace MyProject::Kanji::GlyphCheckerTest::GlyphCheckerTest1
