/*
 * Draws one picture, shows it in the left or the right place and checks which of two buttons is
 * pressed. SetupAsync picks the side and the picture, loads it, then ties the side into both click
 * handlers as a ready right-or-wrong flag, so AnswerAsync need not work the side out again.
 * AnswerAsync uses the scene, the voice player and the shown panel that SetupAsync stored; the
 * handlers are attached after all three are set. A wrong press ends in a miss, a right one in the
 * scene's Answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight1/WisdomLeftRight1Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::WisdomLeftRight1 {

PLATFORM_REGISTER_COMPONENT(WisdomLeftRight1Controller, WisdomLeftRight1Controller);

Platform::Task<> WisdomLeftRight1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied into the coroutine frame: setupData is a reference, and the row title is still set
    // through data after the load, when the caller's object may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    if (m_spritePanels.size() != 2) throw Platform::InvalidOperationException("WisdomLeftRight1 needs a left and a right place");
    const bool isRight = Sorvel::RandomUtils::FalseOrTrue();
    // The row names the picture categories that read well as a thing standing on one side.
    const std::vector<int>& categories = data.Row().Ints("categories");
    std::vector<const CommonSpriteMaster*> pictures;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (!row->IsIndependent() && row->IsUseWorkNumber() &&
            std::find(categories.begin(), categories.end(), row->SpriteCategoryId()) != categories.end())
            pictures.push_back(row);
    // Stops before the draw, with the row's id in the message, when its categories match no
    // picture.
    if (pictures.empty()) throw Platform::InvalidOperationException(data.Row().Id() + ": no picture in its categories");
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(pictures);

    // Tells after each await whether this component still exists; the members must not be touched
    // once it is gone.
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, std::vector<const CommonSpriteMaster*>(1, picture));
    if (!alive) co_return;

    // Exactly one place ends up shown. With isRight false, index 0 gives false == false and is
    // shown, index 1 gives true == false and is hidden.
    for (size_t i = 0; i < m_spritePanels.size(); ++i) m_spritePanels[i]->Setup((i == 1) == isRight, sprites.front());
    m_shown = m_spritePanels[isRight ? 1 : 0].Get();
    ButtonEvent* left = m_leftButton.Get();
    ButtonEvent* right = m_rightButton.Get();
    // The left button is correct when the picture is not on the right; the right button below
    // takes isRight as it is.
    left->SetOnClick([this, left, isRight] { AnswerAsync(!isRight, left, DirectionType::LEFT).Forget(); });
    right->SetOnClick([this, right, isRight] { AnswerAsync(isRight, right, DirectionType::RIGHT).Forget(); });
    // Built outside a brace list: a coroutine frame does not keep an initializer list's array.
    std::vector<const Platform::Component*> buttons;
    buttons.push_back(left);
    buttons.push_back(right);
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    data.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> WisdomLeftRight1Controller::AnswerAsync(bool isCorrect, ButtonEvent* button, DirectionType direction) {
    // Lives in the coroutine frame, so it lasts over the awaits until whichever co_return ends the
    // answer.
    auto block = TapBlocker::Block("WisdomLeftRight1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    // The pressed side is spoken to its end for right and wrong answers alike, before the two
    // paths part.
    co_await m_voicePlayer->PlayAsync(NumberSelectOrder::DirectionTypeExtensionMethods::GetVoiceFileName(direction));
    if (!alive) co_return;
    if (!isCorrect) {
        // The hidden place is passed over; SetupAsync left one of the two active.
        for (const Platform::Ref<SpritePanel>& panel : m_spritePanels)
            if (panel->GetNode()->ActiveSelf()) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(panel.Get());
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shown);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_shown);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomLeftRight1
