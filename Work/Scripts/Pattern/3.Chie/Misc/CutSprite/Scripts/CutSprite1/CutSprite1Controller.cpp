/*
 * Prepares a tracing exercise over a picture and reports the answer once the trace is complete.
 * SetupAsync picks one pattern of the task, loads its picture, writes the pattern's lines into the
 * spline containers and hooks up the trace events; the completion event then starts AnswerAsync.
 * LinesOf alone turns a row into lines, so CheckRows tests the same lines that SetupAsync later
 * lays out.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/CutSprite1/CutSprite1Controller.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/CutSpriteLines.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/CutSpriteRows.h"

namespace MyProject::CutSprite::CutSprite1 {

PLATFORM_REGISTER_COMPONENT(CutSprite1Controller, CutSprite1Controller);

std::vector<CutSprite1Controller::LineData> CutSprite1Controller::LinesOf(const WorkCutSprite1PatternMaster& p) {
    const std::vector<LineData> both{{{glm::vec2(p.StartX1(), p.StartY1()), glm::vec2(p.EndX1(), p.EndY1())}},
                                     {{glm::vec2(p.StartX2(), p.StartY2()), glm::vec2(p.EndX2(), p.EndY2())}}};
    // The count is clamped before it becomes an iterator offset, so it stays inside the list: 3
    // gives both lines, 1 the first, -1 none.
    return {both.begin(), both.begin() + std::clamp(p.Count(), 0, 2)};
}

void CutSprite1Controller::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                     const MasterTableObject<WorkCutSprite1PatternMaster>& patterns, const std::string& patternsName) {
    // The lambda holds only what is special to these rows: an empty string passes the row, any
    // other text is the reason it is refused.
    CutSprite::CheckRows(tasks, tasksName, patterns, patternsName, [](const WorkCutSprite1PatternMaster& p) -> std::string {
        // Without a line the trace could never end.
        if (p.Count() < 1) return "count " + std::to_string(p.Count()) + ": at least 1";
        // An empty list would pass this loop, which is why the count is tested first. With a count
        // of 1 the second pair of points is not looked at.
        for (const LineData& line : LinesOf(p))
            if (!CutSpriteLines::Traceable(line.Points[0], line.Points[1])) return CutSpriteLines::TooShort(line.Points[0], line.Points[1]);
        return {};
    });
}

// setupData comes by reference and is used again after the picture has loaded, so the caller has
// to keep it until the task is done.
Platform::Task<> CutSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkCutSprite1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { CheckRows(table, name, patterns, patternsName); });
    // The result is dereferenced at once; this rests on CheckRows refusing a task that names a
    // pattern without a row.
    const WorkCutSprite1PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIds::GetUnusedPatternId(task));
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());

    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadAsyncFromSpriteId(GetNode(), pattern.CommonSpriteId());
    // The component may be destroyed while the picture loads; from here on members are touched, so
    // a dead one stops first.
    if (!alive) co_return;

    m_lines = LinesOf(pattern);
    if (Platform::SpriteRenderer* renderer = m_spriteRenderer.Get()) {
        renderer->SetSprite(sprite);
        renderer->SetFlipX(pattern.FlipX());
        Platform::Node* node = renderer->GetNode();
        // The row sets x, y, the turn about z and the scale in x and y; depth and the other values
        // stay as the scene has them.
        const glm::vec3 at = node->LocalPosition(), angles = node->LocalEulerAngles(), scale = node->LocalScale();
        node->SetLocalPosition({pattern.X(), pattern.Y(), at.z});
        node->SetLocalEulerAngles({angles.x, angles.y, pattern.Rotation()});
        node->SetLocalScale({pattern.Scale(), pattern.Scale(), scale.z});
    }

    SplineGroup::SplineGroup* group = m_splineGroup.Get();
    // A pattern with one line drops the group's surplus containers, so no container without a line
    // reaches the renderer. The list is only ever shortened here.
    if (group->splineContainers.size() > m_lines.size()) group->splineContainers.resize(m_lines.size());
    for (size_t i = 0; i < m_lines.size() && i < m_splineContainers.size(); ++i)
        CutSpriteLines::Append(*m_splineContainers[i], m_lines[i].Points[0], m_lines[i].Points[1]);
    // The group is handed over after it has been trimmed and filled, so it is complete whenever
    // the renderer reads it.
    m_splineGroupRenderer->SetSplineGroupTemplate(group);
    m_splineGroupTracer->SetData(*m_scene);

    TraceLine::TraceLineTaskController* events = m_traceLineTaskController.Get();
    IWorkMixScene* scene = m_scene;
    events->OnStart = [scene] { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene); };
    events->OnStepComplete = [scene](int) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        SeTypeExtensionMethods::Play(true);
    };
    events->OnCompleteTask = [this] { AnswerAsync().Forget(); };
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> CutSprite1Controller::AnswerAsync() {
    // The handle is a local of the coroutine, so it is held through the delay and the scene's
    // Answer.
    auto block = TapBlocker::Block("CutSprite1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(true);
    CutSpriteLines::HideGuide(m_splineGroupRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::CutSprite::CutSprite1
