/*
 * Lays food pictures out as buttons and ends the task once the wanted ones have all been tapped.
 * SetupAsync draws the task, loads sprites and a layout, then builds the buttons; taps go to
 * AnswerAsync. Both work with board positions: index i is the same picture in m_task.pictures,
 * m_buttons and m_correctIndices. What is still to be found is kept in m_correctIndices, while
 * m_task stays as drawn.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/SelectFood1/SelectFood1Controller.h"

#include <optional>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonAnswer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::SelectFood1 {

PLATFORM_REGISTER_COMPONENT(SelectFood1Controller, SelectFood1Controller);

Platform::Task<> SelectFood1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, because the parameter is a reference and the title is set through it after the
    // loads, when the caller's record may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Needs hands over the same grid that the layout is loaded with below, so a count that passes
    // the check has a layout to find.
    m_task = SelectFood::DrawTask(data, Needs());
    const int count = static_cast<int>(m_task.pictures.size());
    // Must follow the draw, as the predicate asks m_task which pictures are wanted.
    m_correctIndices = CorrectIndices::Create(m_task.pictures, [this](const CommonSpriteMaster* picture) { return m_task.IsWanted(picture); });

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> load = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_task.pictures);
    // Requested before the sprites are awaited, so the layout need not wait for them to finish.
    Platform::Task<const CommonLayoutMaster*> layoutLoad = CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data());
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await load;
    const CommonLayoutMaster* layout = co_await layoutLoad;
    // One test covers both awaits, since nothing between them touches a member.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("food pictures: no layout of " + std::to_string(count));

    // Names, sprites and positions are all in the order of m_task.pictures, so the index a button
    // reports on a tap can be used there directly.
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    std::vector<std::optional<std::string>> names;
    for (const CommonSpriteMaster* picture : m_task.pictures) names.emplace_back(picture->Name());
    SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, names, sprites, onClick);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    // The row has two title wordings: "many" when more than one picture is wanted, "one"
    // otherwise. The kind's name and voice fill the placeholder.
    data.SetRowTitle(m_task.IsMultiple() ? "many" : "one", {SelectFood::NameValue(*m_task.subCategory)});
}

// Says the picture's name first, then judges the tap. The block lives in the coroutine's frame, so
// taps stay blocked through the waits and are freed on whichever exit is taken.
Platform::Task<> SelectFood1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("SelectFood1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const bool isCorrect = m_task.IsWanted(index);
    // The sound and the hop follow the name, never run ahead of it.
    co_await m_voicePlayer->PlayAsync(*m_task.pictures[static_cast<size_t>(index)]);
    if (!alive) co_return;
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    // A false result ends the answer here, before m_correctIndices is changed, so such a tap does
    // not count towards the task.
    if (!SpriteButtonAnswer::Play(*m_scene, button, isCorrect)) co_return;
    // Another picture of the kind still to find (or this one found before): the task stays open.
    if (m_correctIndices.Remove(index)) co_return;
    // Reached when nothing is left to find. The voice and the pause come before Answer, and alive
    // is tested after both, as m_scene is read through this component.
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectFood1
