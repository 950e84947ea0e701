/*
 * Sets up an outline to trace, with the picture's name and voice in the title, on top of the
 * shared outline screen. Setup runs in a fixed order: the pattern is chosen, the layout is turned
 * if the pattern is portrait, the picture is built, and only then is the title filled from it.
 * Answering waits for the correct animation and then passes the result to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine3/TraceLine3Controller.h"

#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::TraceLine3 {

PLATFORM_REGISTER_COMPONENT(TraceLine3Controller, TraceLine3Controller);

namespace {
constexpr float kPortraitAngle = 90.0f;
}

Platform::Task<> TraceLine3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    FindPattern(setupData, [](const WorkTaskPatternMaster& task) { return Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.PatternIds()); });
    // Only portrait patterns touch the angles; for others the nodes keep the rotation they were
    // set up with.
    if (m_pattern->IsPortrait()) {
        m_parent->SetLocalEulerAngles({0.0f, 0.0f, kPortraitAngle});
        // The opposite turn cancels the parent's: 90 and -90 degrees add up to 0, so the picture
        // stays upright in the turned layout.
        m_tweenSpriteCorrect->GetNode()->SetLocalEulerAngles({0.0f, 0.0f, -kPortraitAngle});
    }
    // Awaited calls take locals: a temporary argument is destroyed twice by this compiler.
    const Load load = [this](const CommonSpriteMaster* picture) { return CommonSpriteLoader::LoadAsyncFromMaster(this, picture); };
    co_await BuildAsync(load);
    // Has to follow the build, since the name and voice file are read from the picture in use.
    setupData.SetRowTitle({{"name", m_picture->Name(), m_picture->VoiceFileName()}});
}

Platform::Task<> TraceLine3Controller::AnswerAsync() {
    const bool playing = co_await PlayCorrectAsync();
    // A false result ends the routine here, so the task is not answered.
    if (!playing) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::TraceLine3
