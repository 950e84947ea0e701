/*
 * Builds a screen of number equal pictures to be counted by touch. SetupAsync picks the number and
 * a picture, loads the sprite and a layout together, then clones the buttons and fills in the
 * title. From then on OnTouch shows a number for the touched button and AnswerAsync strikes its
 * index off. When no index is left, the scene gets its answer after a pause.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumberCore/BasicNumberCoreController.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/CountingPicture/CountingPicture.h"

namespace MyProject::BasicNumberCore {

PLATFORM_REGISTER_COMPONENT(BasicNumberCoreController, BasicNumberCoreController);

Platform::Task<> BasicNumberCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Any "number" other than "basic" falls through to the task id.
    const int number = setupData.Row().Is("number", "basic") ? TraceNumber1::UsedBasicNumbers::Get(setupData) : setupData.TaskId();
    co_await SetupAsync(setupData, number);
}

Platform::Task<> BasicNumberCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int number) {
    // Copied because the title is set after the loads; a reference parameter of a coroutine may be
    // gone by then.
    const WorkMixPatternSetupData data = setupData;
    // Refused before anything is loaded or drawn; there would be no picture to touch.
    if (number < 1) throw Platform::ArgumentOutOfRangeException("number");
    m_scene = data.WorkMixScene();
    const CommonSpriteMaster* picture = CountingPicture::AtRandom();
    m_touchNumbers = std::make_shared<TouchNumbers>(number);
    m_correctIndices = CorrectIndices::Create(number);

    std::shared_ptr<Platform::Sprite> sprite;
    const CommonLayoutMaster* layout = nullptr;
    // Both loaders take what they need as parameters, which live in the coroutine's frame, whereas
    // captures would live in the lambda object. The result goes out through a reference to a local
    // of SetupAsync, which stays valid because SetupAsync waits for both.
    auto loadSprite = [](const Platform::Component* owner, const CommonSpriteMaster* row, std::shared_ptr<Platform::Sprite>& out) -> Platform::Task<> {
        out = co_await CommonSpriteLoader::LoadAsyncFromMaster(owner, row);
    };
    auto loadLayout = [](int count, ColumnRowData limits, const CommonLayoutMaster*& out) -> Platform::Task<> {
        out = co_await CommonLayoutLoaderStatic::LoadAsync(count, limits, MyProjectConst::ExcludeNames());
    };
    Platform::Task<> spriteTask = loadSprite(this, picture, sprite);
    Platform::Task<> layoutTask = loadLayout(number, ColumnRowData(m_maxColumn, m_maxRow), layout);
    co_await Platform::WhenAll(std::move(spriteTask), std::move(layoutTask));
    // Checked before the buttons are cloned, since their positions come from the layout.
    if (!layout) throw Platform::InvalidOperationException("no layout for " + std::to_string(number) + " counting pictures");

    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), number, layout->GetLocalPositions(m_layoutSpacing));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite,
                                                        [this](int index, SpriteButtonWithNumberSimple* button) { OnTouch(index, button); });
    // Name and voice file come from the same row as the sprite, so the title names the picture
    // that is shown.
    data.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons);
}

void BasicNumberCoreController::OnTouch(int index, SpriteButtonWithNumberSimple* button) {
    // Runs on repeated touches as well; whether the task is over depends only on the indices left
    // in AnswerAsync.
    button->PlayNumber(m_touchNumbers->Get(index));
    AnswerAsync(index).Forget();
}

Platform::Task<> BasicNumberCoreController::AnswerAsync(int index) {
    // Released when the routine ends in any way, so the count cannot run on while the host answers.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    m_correctIndices->Remove(index);
    // With three pictures, touches on 0, 2 and 0 leave index 1, so the routine ends here and
    // releases the block for the next touch. Only when nothing is left does the block last through
    // the pause and the answer.
    if (m_correctIndices->IsNotEmpty()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may have been destroyed during the pause, so this must come before m_scene is
    // read.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::BasicNumberCore
