/*
 * Runs a writing question: one kanji of a pictured word is to be written on a canvas. SetupAsync
 * picks the kanji first and then a word that holds it, lays the word out as one text per
 * character, and hands the canvas the kanji together with PlayCorrectAsync as the routine to run
 * on success. The canvas does the judging, so no miss or answer is reported from here. m_position
 * ties the two halves together: it is set from the split word and later picks both the text to
 * mark and the reading to show.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny11/KanjiAny11Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiAny::KanjiAny11 {

PLATFORM_REGISTER_COMPONENT(KanjiAny11Controller, KanjiAny11Controller);

namespace {

constexpr float kSpriteScaleRate = 0.75f;

// A plain substring test, so it also matches a kanji string of several characters; CheckRows rules
// those out separately.
bool Holds(const std::string& word, const std::string& kanji) { return word.find(kanji) != std::string::npos; }

// A vector of TextMesh pointers does not convert to a vector of Component pointers, so the
// pointers are copied into a new one. The texts themselves are not copied.
std::vector<const Platform::Component*> Components(const std::vector<Platform::TextMesh*>& texts) {
    return std::vector<const Platform::Component*>(texts.begin(), texts.end());
}

}  // namespace

// Makes sure that whichever kanji SetupAsync draws, it finds a word for it and a place in that
// word. The first fault throws, so later ones stay unreported until it is mended.
void KanjiAny11Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All())
        for (const std::string& kanji : row.Kanjis()) {
            const auto fail = [&](const std::string& fault) {
                throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault);
            };
            // Needed because SetupAsync looks for the kanji among single characters. An entry such
            // as 火山 is held by the word 火山灰, yet equals none of 火, 山 and 灰, so it would have no
            // place.
            if (Sorvel::StringExtensionMethods::SplitByOneCharacter(kanji).size() != 1) fail(kanji + " is not one character");
            // Without such a word the filtered draw in SetupAsync would have no candidate.
            if (std::none_of(row.KanjiWords().begin(), row.KanjiWords().end(), [&](const std::string& word) { return Holds(word, kanji); }))
                fail("no word holds " + kanji);
        }
}

// setupData is used again after both waits, so the caller must keep it alive until this task ends.
Platform::Task<> KanjiAny11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    m_kanji = UsedCharacters::UnusedElementAtRandom(row.Kanjis());
    const std::string kanji = m_kanji;
    // Only words holding the drawn kanji are candidates: for 山 with the words 火山, 川 and 山, the
    // draw is between 火山 and 山.
    m_word = KanjiWordMasterTable::FindByKanjiWord(
        Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.KanjiWords(), [&kanji](const std::string& word) { return Holds(word, kanji); }));
    if (!m_word) throw Platform::InvalidOperationException("KanjiAny11: a word of task " + std::to_string(row.TaskId()) + " has no kanji_word row");

    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_word->KanjiWord());
    // The first match counts: for 日 in 日曜日 this is 0, and the second 日 at index 2 is never marked.
    m_position = static_cast<size_t>(std::find(characters.begin(), characters.end(), m_kanji) - characters.begin());
    // The whole word shows, no reading yet.
    std::vector<KanjiRubyData> plain;
    // The empty reading keeps the answer from being given away; PlayCorrectAsync fills in the
    // asked kanji's own reading later.
    for (const std::string& character : characters) plain.emplace_back(character, std::string());
    m_texts = KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(m_textSource.Get(), plain,
                                                                 MyProject_Text_TextExtensionMethods::GetLayoutSpacing(m_textSource.Get()),
                                                                 m_rubySettingAsset);

    // The picture loads while the canvas reads its patterns; the word's characters compete with the kanji.
    auto picture = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_word, this);
    // The callback uses this controller and its members, so the controller must outlive the
    // canvas's use of it. m_texts and m_position are already set at this point, while the picture
    // button is set up only after the waits.
    Platform::Task<> patterns = m_drawCharacterComponent->SetupAsync(setupData, m_kanji, characters, [this] { return PlayCorrectAsync(); }, true, false);
    const std::shared_ptr<Platform::Sprite> sprite = co_await picture;
    co_await patterns;

    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* word = m_word;
    // Taken after m_texts has been filled, because the tap callback keeps this copy of the list
    // and would not see later changes to it.
    const std::vector<const Platform::Component*> texts = Components(m_texts);
    // The tap handler does not wait for the reading and the hops; Forget lets them run on by
    // themselves.
    m_spriteButton->Setup(word->KanjiWord(), sprite,
                          [player, word, texts] { TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts, player.get(), word->VoiceFileName()).Forget(); });
    m_spriteButton->ApplyScale(kSpriteScaleRate);
    m_spriteButton->RefitBoxCollider2D();
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_texts, true);
    setupData.SetRowTitle({});
}

Platform::Task<> KanjiAny11Controller::PlayCorrectAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Silences a reading the child may have started by tapping the picture just before the canvas
    // took the kanji.
    m_workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    Platform::TextMesh* text = m_texts.at(m_position);
    // The same index serves the texts and the word's ruby data, so the row needs its ruby entries
    // in step with the word's characters. at() throws if the list is too short.
    TextKatakanaRubyUtils::SetKanjiRubyText(text, m_word->KanjiRubyDatas().at(m_position), m_rubySettingAsset);
    SetColorComponentExtensionMethods::MarkAsRed2(text);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(m_word->VoiceFileName());
    // No voice file is named here, unlike in the picture's callback, because the word has already
    // been started on the player.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(m_texts), m_workVoicePlayer.get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    // This routine ends without calling the scene; the wait keeps the canvas's own answer from
    // following the picture's hop at once.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::Kanji::KanjiAny::KanjiAny11
