/*
 * Sets up a screen of countable pictures beside a numeral to trace, and ends the task once the
 * tracing is done. The first SetupAsync only reads the work row and passes its choices to the
 * second, which loads, lays out the buttons and gives the title last. The trace component calls
 * AnswerAsync when it finishes, and that routine works from the members the setup stored. Taps for
 * counting run beside this through a TouchNumbers object shared with the buttons.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/TraceNumber/Core/TraceNumberCoreController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/CountingPicture/CountingPicture.h"

namespace MyProject::TraceNumber {

PLATFORM_REGISTER_COMPONENT(TraceNumberCoreController, TraceNumberCoreController);

// The limits handed to the layout lookup. Numbers outside 5 to 10, 0 included, fall through to 2
// by 2.
ColumnRowData TraceNumberCoreController::Grid(int number) {
    if (number == 10) return ColumnRowData(4, 3);
    if (number >= 5 && number <= 9) return ColumnRowData(3, 3);
    return ColumnRowData(2, 2);
}

// Uses the same number bands as Grid, so a change to one needs the matching change to the other: 7
// gets 3 by 3 at scale 1, while 4 gets 2 by 2 at 1.5.
float TraceNumberCoreController::PictureScale(int number) {
    if (number == 10) return 0.75f;
    if (number >= 5 && number <= 9) return 1.0f;
    return 1.5f;
}

Platform::Task<> TraceNumberCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const int number = row.Is("number", "basic") ? TraceNumber1::UsedBasicNumbers::Get(setupData) : setupData.TaskId();
    // The title callback runs only after the loading, so it carries its own copy instead of
    // leaning on the caller's reference.
    const WorkMixPatternSetupData data = setupData;
    // Awaited calls take locals: a temporary argument is destroyed twice by this compiler.
    std::function<void(const CommonSpriteMaster&)> setTitle = [data](const CommonSpriteMaster& picture) {
        data.SetRowTitle({{"name", picture.Name(), picture.VoiceFileName()}});
    };
    const bool isOnlyFadeOut = row.Bool("is_only_fade_out");
    const bool isPlaySequence = row.Bool("is_play_sequence");
    co_await SetupAsync(setupData, number, isOnlyFadeOut, isPlaySequence, std::move(setTitle));
}

Platform::Task<> TraceNumberCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int number, bool isOnlyFadeOut, bool isPlaySequence,
                                                      std::function<void(const CommonSpriteMaster&)> onSetTitleText) {
    // Checked up front because the callback is not called until the last line, after all the
    // loading.
    if (!onSetTitleText) throw Platform::ArgumentNullException("onSetTitleText");
    m_scene = setupData.WorkMixScene();
    m_number = number;
    m_isOnlyFadeOut = isOnlyFadeOut;
    m_isPlaySequence = isPlaySequence;
    const CommonSpriteMaster* picture = CountingPicture::AtRandom();
    m_touchNumbers = std::make_shared<TouchNumbers>(number);

    std::shared_ptr<Platform::Sprite> sprite;
    // Writes the result through a reference, so that this load can be joined with the tracing
    // setup as a plain Task<>. The sprite variable lives in this coroutine's frame, which stays
    // suspended until both are done. The lambda captures nothing, so the running coroutine does
    // not depend on the lambda object.
    auto load = [](const Platform::Component* owner, const CommonSpriteMaster* row, std::shared_ptr<Platform::Sprite>& out) -> Platform::Task<> {
        out = co_await CommonSpriteLoader::LoadAsyncFromMaster(owner, row);
    };
    WorkArea& area = m_scene->WorkArea();
    Platform::Task<> loading = load(this, picture, sprite);
    // The area is passed as a function, so the trace component gets the current rectangle whenever
    // it asks. Finishing the trace starts AnswerAsync without anyone waiting for it.
    Platform::Task<> tracing = m_traceComponent->SetupAsync(number, area.Camera(), [&area] { return area.Rect(); }, [this] { AnswerAsync().Forget(); });
    // The sprite is filled in only after this point, and the button setup below needs it.
    co_await Platform::WhenAll(std::move(loading), std::move(tracing));
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(number, Grid(number), MyProjectConst::ExcludeNames2());
    // Without a layout the position list is empty, and no null pointer is followed.
    const std::vector<glm::vec2> positions = layout ? layout->GetLocalPositions(m_layoutSpacing) : std::vector<glm::vec2>{};
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), number, positions);
    IWorkMixScene* scene = m_scene;
    const std::shared_ptr<TouchNumbers> touches = m_touchNumbers;
    // The tap handler captures the scene and the shared counter, not this controller, so the
    // buttons themselves keep the counter alive. A tap stops the spoken title first so that the
    // number is not read over it.
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite, [scene, touches](int index, SpriteButtonWithNumberSimple* button) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touches->Get(index));
    });
    const float scale = PictureScale(number);
    // Scales the parent of the pictures in x and y only; its z scale is kept.
    m_spriteButtonBase->SetLocalScale({scale, scale, m_spriteButtonBase->LocalScale().z});
    onSetTitleText(*picture);
}

Platform::Task<> TraceNumberCoreController::AnswerAsync() {
    // Released when the routine ends in any way.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // The component may be destroyed during a wait, so this reference is tested after the waits,
    // before members are used again.
    const Platform::Ref<Platform::Component> alive(this);
    // The flag is set before the first wait, so a second call while the answer plays returns at
    // once and the scene is answered once.
    if (m_isAnswer) co_return;
    m_isAnswer = true;
    VoiceUtils::Play(this, m_number, m_scene, false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons);
    // With 0 there are no pictures to count, so even with the sequence flag set there is just the
    // pause and then the scene's answer.
    if (m_number == 0) {
        co_await WorkMixConst::DelayCorrectSeconds(this);
    } else if (m_isPlaySequence) {
        co_await WorkMixConst::DelayCorrectSeconds(this);
        if (!alive) co_return;
        const auto items = SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons);
        // The items are made ready before the sequence plays on the same list. For 3 with the flag
        // set the order is pause, count, pause, answer.
        SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(items);
        co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(items, this);
        if (!alive) co_return;
        co_await WorkMixConst::DelayCorrectSeconds(this);
    } else {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    if (!alive) co_return;
    co_await m_scene->Answer(m_isOnlyFadeOut, nullptr);
}

}  // namespace MyProject::TraceNumber
