/*
 * Runs a tap question in which a picture faces two spellings of its word, one of them right.
 * SetupAsync draws the word, shuffles its forms, loads the picture and builds the buttons; from
 * then on the buttons' callbacks drive the work. The picture plays the voice, while a text button
 * enters AnswerAsync, which either reports a miss and leaves the question open or plays the
 * closing sequence and reports the answer. A button's index is a place in m_forms, so that list
 * must keep its order once the buttons exist.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny1/KanjiAny1Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiAny::KanjiAny1 {

PLATFORM_REGISTER_COMPONENT(KanjiAny1Controller, KanjiAny1Controller);

namespace {
constexpr float kSpriteScaleRate = 0.625f;
}  // namespace

// A row without words would leave SetupAsync nothing to draw from, which is why it hands this
// check to KanjiCore::TaskRowOf.
void KanjiAny1Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All())
        if (row.KanjiWords().empty()) throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": no word");
}

// setupData comes by reference and is used again after the picture has loaded, so the caller must
// keep it alive until this task ends.
Platform::Task<> KanjiAny1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    m_word = KanjiWordMasterTable::FindByKanjiWord(UsedCharacters::UnusedElementAtRandom(row.KanjiWords()));
    m_forms = {m_word->KanjiWord(), m_word->HiraganaWord()};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_forms);

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_word, this);
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* word = m_word;
    // The callback holds its own share of the player and a plain pointer to the word's row, so it
    // needs nothing from the controller.
    m_spriteButton->Setup(word->KanjiWord(), sprite, [player, word] { player->Play(*word); });
    m_spriteButton->ApplyScale(kSpriteScaleRate);
    m_spriteButton->RefitBoxCollider2D();

    // The count follows m_forms, so there is one button for each form, set out in a single column.
    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_forms.size()), 1, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_buttons, m_forms,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
}

Platform::Task<> KanjiAny1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Judged by text, not by place: for 山 with the forms shuffled to やま, 山, index 0 is wrong and
    // index 1 is right.
    const bool isCorrect = m_forms.at(static_cast<size_t>(index)) == m_word->KanjiWord();
    // Cuts off a reading started from the picture, so it does not run on under the answer sound.
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Returning here lets go of the tap blocker, so the child can try again; each wrong tap adds
    // one miss.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(m_word->VoiceFileName());
    // The hop is timed by Length(), read only once the word has been handed to the player. The
    // wait on Task() after it covers a voice that outlasts the hop.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, m_workVoicePlayer->Length());
    co_await m_workVoicePlayer->Task();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The blocker lives to the end of the routine, so taps stay shut out until the scene has taken
    // the answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiAny::KanjiAny1
