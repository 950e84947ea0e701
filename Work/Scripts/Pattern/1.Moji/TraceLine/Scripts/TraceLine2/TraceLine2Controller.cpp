/*
 * Builds a tracing task out of two random draws, a line picture and a colour. The colour decides
 * the rocket picture, the tint of the stars and the colour given to the markers in the line
 * picture, so it is drawn once and kept. After both assets are loaded, the line picture goes to
 * the renderer, the strokes' end points are read from the tracer's group, and one star is cloned
 * for each. The step and completion handlers then use the position of a star in the list to find
 * the one belonging to a stroke.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/TraceLine2Controller.h"

#include <cstdio>
#include <memory>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/Data/IColorMarker.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/RocketSpriteSetting.h"

namespace MyProject::TraceLine2 {

PLATFORM_REGISTER_COMPONENT(TraceLine2Controller, TraceLine2Controller);

namespace {

// Every task row draws from at least one picture (the draw has nothing to pick from otherwise).
void CheckTasks(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& name) {
    // Run by the row lookup as its check, so an empty row fails with its table and task named
    // before the random draw sees it.
    for (const WorkTaskPatternMaster& task : tasks)
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(name + ": task " + std::to_string(task.TaskId()) + " has no pattern");
}

}  // namespace

// Id 7 gives "Work/TraceLine2/007". Three digits are a minimum, so 1234 stays "1234"; the buffer
// has room for any 32-bit int with its sign.
std::string TraceLine2Controller::TemplatePath(int patternId) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", patternId);
    return std::string(TEMPLATE_FOLDER) + name;
}

Platform::Task<> TraceLine2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, CheckTasks);
    const int patternId = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.PatternIds());
    const std::string templatePath = TemplatePath(patternId);
    // The colours listed in m_colorTypes must all have a rocket, or the path lookup on the next
    // line throws.
    m_colorType = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    const std::string rocketPath = RocketSpriteSetting::GetRocketSpritePath(m_colorType);

    auto templateHandle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, templatePath);
    auto spriteHandle = AssetLoader::LoadFromResourcesAsync<Platform::Sprite>(this, rocketPath);
    // Both loads run from here on; the waits only collect them.
    auto templateLoad = templateHandle->Task();
    auto spriteLoad = spriteHandle->Task();
    const std::shared_ptr<Platform::TemplateAsset> lineTemplate = co_await templateLoad;
    const std::shared_ptr<Platform::Sprite> rocket = co_await spriteLoad;
    // Both loads are collected before either is checked, and both checks come before the scene
    // objects are changed.
    if (!lineTemplate) throw Platform::InvalidOperationException("no line picture " + templatePath);
    if (!rocket) throw Platform::InvalidOperationException("no rocket picture " + rocketPath);

    m_rocketSpriteRenderer->SetSprite(rocket);
    // The template has to be set before the group is read, because the strokes that place the
    // stars belong to this picture.
    m_splineGroupRenderer->SetSplineGroupTemplate(*lineTemplate);
    const SplineGroup::SplineGroup* group = m_splineGroupTracer->GetSplineGroup();
    if (!group) throw Platform::InvalidOperationException("the line picture " + templatePath + " has no strokes");
    std::vector<glm::vec2> ends;
    // Steps count from 1 and the list from 0: with three strokes, the ends of steps 1, 2 and 3
    // land at indices 0, 1 and 2. The stars are cloned from this list and the step handler depends
    // on that order.
    for (int step = 1; step <= group->NumberOfSplines(); ++step) ends.emplace_back(group->GetEndPointOfStep(step));
    m_stars = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_starSource.Get(), ends);
    for (Star* star : m_stars) star->Setup(m_colorType);

    IWorkMixScene* scene = setupData.WorkMixScene();
    TraceLine::TraceLineTaskController* events = m_traceLineTaskController.Get();
    events->OnStart = [scene] { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene); };
    events->OnStepComplete = [this](int step) {
        // Step 2 plays the star at index 1. A step outside the list plays no star, but the sound
        // below is still heard.
        if (step >= 1 && step <= static_cast<int>(m_stars.size())) m_stars[static_cast<size_t>(step - 1)]->Play();
        SeTypeExtensionMethods::Play(true);
    };
    events->OnCompleteTask = [this, scene] {
        // Makes sure the last star goes even if its step was not reported separately; if it was,
        // Star::Play ignores the second call.
        if (!m_stars.empty()) m_stars.back()->Play();
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        scene->Answer().Forget();
    };
    // The handlers are assigned before the tracer gets the scene, so no event of the tracing can
    // find them unset.
    m_splineGroupTracer->SetData(*scene);

    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(m_colorType);
    // With nested parts, a marker can be reached more than once, which changes nothing because it
    // gets the same colour each time.
    for (TraceTemplate* part : m_splineGroupRenderer->GetNode()->GetComponentsInChildren<TraceTemplate>(true))
        for (IColorMarker* marker : part->GetNode()->GetComponentsInChildren<IColorMarker>(true)) marker->Apply(color);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_stars);
    setupData.SetRowTitle({});
}

}  // namespace MyProject::TraceLine2
