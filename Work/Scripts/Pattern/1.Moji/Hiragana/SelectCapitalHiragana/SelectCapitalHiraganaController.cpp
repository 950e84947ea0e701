/*
 * Sets up and judges a round in which one of several pictures begins with the initial named in the
 * title. Setup draws a kana from the task row, picks an answer picture, adds wrong pictures with
 * other initials, shuffles them and binds each to the button at the same index. A tap runs
 * AnswerAsync, which compares initials, speaks the picture's name and then reports a miss or the
 * answer to the scene. Both halves share m_pictures, m_initial, m_scene and the voice player, so
 * setup has to fill these before a button can be tapped.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectCapitalHiragana/SelectCapitalHiraganaController.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SelectCapitalHiragana {

PLATFORM_REGISTER_COMPONENT(SelectCapitalHiraganaController, SelectCapitalHiraganaController);

namespace {
// Together with the one answer this makes three pictures, and SetupAsync throws unless exactly
// that many buttons are wired.
constexpr int kWrongPictures = 2;

// Keeps the input order and copies pointers only, so the pictures still belong to the master
// table. The result is empty when nothing passes, which callers have to expect.
std::vector<const CommonSpriteMaster*> Where(const std::vector<const CommonSpriteMaster*>& pictures,
                                             const std::function<bool(const CommonSpriteMaster&)>& keep) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : pictures)
        if (keep(*picture)) out.push_back(picture);
    return out;
}
}  // namespace

std::vector<const CommonSpriteMaster*> SelectCapitalHiraganaController::UsablePictures() {
    return Where(CommonSpriteMasterTable::DistinctAll(), [](const CommonSpriteMaster& picture) { return WorkMojiExcludeCommonSpriteIds::IsUse(picture); });
}

// SetupAsync hands this to KanaTaskTable::FindTaskRow as a callback, so the signature has to fit
// there. A row without hiragana would leave the draw in SetupAsync nothing to choose from.
void SelectCapitalHiraganaController::Validate(const Table& table, const std::string& tableName) {
    for (const WorkCharacterLevel2Master& row : table)
        if (row.Hiraganas().empty()) throw MasterDataException(tableName + ": task " + std::to_string(row.TaskId()) + ": no hiragana");
}

Platform::Task<> SelectCapitalHiraganaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkCharacterLevel2Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    m_hiragana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());

    const std::vector<const CommonSpriteMaster*> usable = UsablePictures();
    // A lambda cannot capture a member by name, so this local lets the filter capture just the
    // string.
    const std::string hiragana = m_hiragana;
    const std::vector<const CommonSpriteMaster*> starting =
        Where(usable, [&hiragana](const CommonSpriteMaster& picture) { return picture.FirstCharacter() == hiragana; });
    // Example: を is drawn and no usable picture begins with it. The other branch may then pick a
    // picture beginning with い, so m_initial becomes い while m_hiragana stays を.
    if (!starting.empty()) {
        m_answer = UsedCommonSpriteManager::UnusedElementAtRandom(starting);
    } else {
        // Kept playable: the title then asks for the initial of a picture the run's picker leaves alone.
        m_answer = Sorvel::EnumerableExtensionMethods::ElementAtRandom(
            Where(usable, [](const CommonSpriteMaster& picture) { return HiraganaUtils::IsHiragana(picture.FirstCharacter()); }));
    }
    // Has to come before the next line, which dereferences m_answer.
    if (!m_answer) throw Platform::InvalidOperationException("SelectCapitalHiragana: no picture for " + m_hiragana);
    // Read from the picture rather than from m_hiragana, so the title and the check in AnswerAsync
    // also agree after the fallback.
    m_initial = m_answer->FirstCharacter();
    const std::string initial = m_initial;
    // Leaving out every picture with the answer's initial keeps exactly one right button. If fewer
    // than two others remain, the size check below stops the setup.
    m_pictures = Sorvel::EnumerableExtensionMethods::RandomElements(
        Where(usable, [&initial](const CommonSpriteMaster& picture) { return picture.FirstCharacter() != initial; }), kWrongPictures);
    m_pictures.push_back(m_answer);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_pictures);
    // Pictures and buttons are paired by index from here on, so unequal sizes would read past the
    // end of one of them.
    if (m_pictures.size() != m_spriteButtons.size())
        throw Platform::InvalidOperationException("SelectCapitalHiragana: " + std::to_string(m_pictures.size()) + " pictures for " +
                                                  std::to_string(m_spriteButtons.size()) + " buttons");

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const std::vector<const CommonSpriteMaster*> pictures = m_pictures;
    Platform::Task<std::vector<SpritePtr>> load = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, pictures);
    const std::vector<SpritePtr> sprites = co_await load;
    m_buttons.clear();
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_spriteButtons[i].Get();
        m_buttons.push_back(button);
        // The index and the button are captured by value because both loop variables are gone when
        // the tap comes. Forget is there because the click handler cannot await the task.
        button->Setup(m_pictures[i]->Name(), sprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    setupData.SetRowTitle({{"kana", m_initial, VoiceUtils::GetVoiceFileName(m_initial).value_or("")}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
}

Platform::Task<> SelectCapitalHiraganaController::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Lives in the coroutine frame, so it is held across each co_await and released on whichever
    // co_return ends the tap.
    auto block = TapBlocker::Block("SelectCapitalHiragana.Answer");
    const CommonSpriteMaster* picture = m_pictures[static_cast<size_t>(index)];
    // Comparing initials is as strict as comparing with m_answer, because setup let no wrong
    // picture share the initial.
    const bool isCorrect = picture->FirstCharacter() == m_initial;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_buttons);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const Platform::Ref<Platform::Component> alive(this);
    // The local shared pointer keeps the player alive through the awaits even if this component is
    // destroyed meanwhile.
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    co_await player->PlayAsync(*picture);
    // The component can be destroyed during an await, so members such as m_scene may be touched
    // only after this check. It is repeated after each later await for the same reason.
    if (!alive) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Waits for the spoken name to end, which only the right answer needs before the host moves
    // on.
    co_await player->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectCapitalHiragana
