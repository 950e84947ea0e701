/*
 * Sets up one drag puzzle from the row's tables: an illustration, a card bearing the outline of
 * one part, and a drop target at that part's place. SetupAsync picks the pattern, loads both
 * pictures, turns each outline into a line through a spline, and gives the card its drop callback.
 * That callback starts AnswerAsync, which hands the scene, card and tweens to the shared fit
 * answer. The scene pointer is stored during setup, before the callback exists, because the answer
 * dereferences it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlinePart/Scripts/OutlinePart1/OutlinePart1Controller.h"

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlinePart/Scripts/Common/PartFitAnswer.h"

namespace MyProject::OutlinePart::OutlinePart1 {

PLATFORM_REGISTER_COMPONENT(OutlinePart1Controller, OutlinePart1Controller);

void OutlinePart1Controller::Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                   const MasterTableObject<WorkShadowPart1PatternMaster>& patterns) {
    TaskPatternRows::Validate(tasks, tasksName, patterns);
}

// Collects the sprite's physics shapes in index order, so the result can be shorter than the shape
// count but is never empty.
std::vector<std::vector<glm::vec2>> OutlinePart1Controller::Outlines(const Platform::Sprite& part) {
    std::vector<std::vector<glm::vec2>> outlines;
    for (int i = 0; i < part.GetPhysicsShapeCount(); ++i) {
        // A fresh vector for each shape, so moving it into the result leaves nothing behind for
        // the next one.
        std::vector<glm::vec2> points;
        part.GetPhysicsShape(i, points);
        // Shapes with too few points are dropped silently. With a minimum of three, shapes of 40,
        // 2 and 12 points give two outlines.
        if (static_cast<int>(points.size()) >= OutlineSpline::MIN_OUTLINE_POINTS) outlines.push_back(std::move(points));
    }
    if (outlines.empty()) throw Platform::InvalidOperationException("picture " + part.Name() + " has no outline");
    return outlines;
}

Platform::Task<> OutlinePart1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkShadowPart1PatternMaster>("patterns");
    // This has to come before the row lookup below, which dereferences the found pattern without a
    // null test and relies on every listed pattern id having a row.
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns); });
    m_scene = setupData.WorkMixScene();
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const WorkShadowPart1PatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));

    // Both load calls are made before the first co_await, so the second request is not held back
    // until the first picture has arrived.
    Platform::Task<std::shared_ptr<Platform::Sprite>> illustrationLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern.IllustrationSpritePath(), this);
    Platform::Task<std::shared_ptr<Platform::Sprite>> partLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern.PartSpritePath(), this);
    const std::shared_ptr<Platform::Sprite> illustration = co_await illustrationLoad;
    const std::shared_ptr<Platform::Sprite> part = co_await partLoad;

    // One line per outline of the part, each copied beside its template.
    const std::vector<std::vector<glm::vec2>> outlines = Outlines(*part);
    const int count = static_cast<int>(outlines.size());
    // Lines, splines and outlines share one index from here on, so both clone calls must use the
    // same count.
    const std::vector<Platform::LineRenderer*> lines = CloneExtensionMethods::Clone(m_lineRendererSource.Get(), count);
    const std::vector<Platform::SplineContainer*> splines = CloneExtensionMethods::Clone(m_splineContainerSource.Get(), count);
    for (size_t i = 0; i < outlines.size(); ++i) {
        // Outline points are flat, so each becomes a knot at z 0: (1.5, 2) turns into (1.5, 2, 0).
        std::vector<glm::vec3> knots;
        for (glm::vec2 p : outlines[i]) knots.emplace_back(p, 0.0f);
        OutlineSpline::SetKnots(*splines[i], knots);
        // The line is sampled from the spline, so the knots must be set first.
        Sorvel::LineRendererExtensionMethods::UpdateFromSplineContainer(lines[i], splines[i], m_segments);
    }

    m_illustrationSpriteRenderer->SetSprite(illustration);
    Platform::Node* drop = m_dropComponent->GetNode();
    // The table holds x and y only; the target keeps the depth it has in the template.
    drop->SetLocalPosition({pattern.X(), pattern.Y(), drop->LocalPosition().z});

    DraggableSpriteCard* card = m_draggableSpriteCard.Get();
    // The card gets no sprite, and its accept test is true for whichever drop component it is
    // given, as this screen has a single card and a single target.
    card->Setup(nullptr, [](DropComponent*) { return true; }, {}, {}, [this](DropComponent*) { AnswerAsync().Forget(); });
    // The card has no picture of its own: its lines are what the finger takes.
    const Platform::Bounds bounds = part->bounds();
    // The touch box is taken from the part's picture: bounds of 3 by 2 units give a 3 by 2 box,
    // however thin the drawn lines are.
    card->SetBoxCollider2DSize({bounds.size().x, bounds.size().y});
    TweenSequenceInExtensionMethods::TweenSequenceIn(card);
    setupData.SetRowTitle({});
    // The drag tutorial is tied to task id 1; other tasks leave it without a setup.
    if (setupData.TaskId() == 1) m_dragTutorial->Setup(card, m_dropComponent.Get());
}

// Started from the drop callback and not awaited there, so everything after the drop runs inside
// this task.
Platform::Task<> OutlinePart1Controller::AnswerAsync() {
    co_await PartFitAnswer::FitAsync(this, *m_scene, m_draggableSpriteCard.Get(), m_tweenCheckmark.Get(), m_tweenSpriteCorrect.Get());
}

}  // namespace MyProject::OutlinePart::OutlinePart1
