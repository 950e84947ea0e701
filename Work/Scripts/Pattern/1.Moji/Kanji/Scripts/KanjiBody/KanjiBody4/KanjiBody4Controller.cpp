/*
 * Shows one kanji and lets the child pick its reading from three buttons. SetupAsync looks up the
 * task row, handing CheckRows to that lookup, and fills m_kanjis and m_rows as parallel lists in
 * shuffled button order. A tap brings just the button's index to AnswerAsync, which judges it
 * against m_kanjis and takes the voice from m_rows, so the two lists must keep the same order for
 * as long as the buttons stand.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiBody/KanjiBody4/KanjiBody4Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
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
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiBody::KanjiBody4 {

PLATFORM_REGISTER_COMPONENT(KanjiBody4Controller, KanjiBody4Controller);

namespace {

// Wrong buttons per task; the right one makes the third. CheckRows demands as many as SetupAsync
// draws, so both must go on using this value.
constexpr int kWrongCount = 2;

// The row's wrong kanji in their listed order, without repeats and without the given kanji. A list
// of A, B, B, C asked for A gives B, C.
std::vector<std::string> WrongOf(const WorkKanjiMissionMaster& row, const std::string& kanji) {
    std::vector<std::string> wrong;
    for (const std::string& other : row.IncorrectKanjis())
        if (other != kanji && std::find(wrong.begin(), wrong.end(), other) == wrong.end()) wrong.push_back(other);
    return wrong;
}

}  // namespace

void KanjiBody4Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        // Throws, so the lines after a call can rely on the tested condition: word is dereferenced
        // below without a second test.
        const auto fail = [&](const std::string& fault) {
            throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault);
        };
        if (row.Kanjis().empty()) fail("no kanji");
        // Both lists are checked alike, since a kanji from either can land on a button with its
        // reading as the label.
        for (const auto* list : {&row.Kanjis(), &row.IncorrectKanjis()})
            for (const std::string& kanji : *list) {
                const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanji);
                if (!word) fail(kanji + " has no kanji_word row");
                if (word->Ruby1().empty()) fail(kanji + " has no reading");
            }
        // Counted for each right kanji separately, because SetupAsync may draw any of them. With
        // right kanji A and B and wrong kanji A and C, B keeps two wrong ones, but A keeps just C
        // and the row is refused.
        for (const std::string& kanji : row.Kanjis())
            if (static_cast<int>(WrongOf(row, kanji).size()) < kWrongCount) fail("fewer than two wrong kanji beside " + kanji);
    }
}

Platform::Task<> KanjiBody4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // AnswerAsync uses m_scene without testing it, so a setup without a scene has to stop here.
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);

    m_correctKanji = ElementAtRandom(row.Kanjis());
    // A wrong list that names the right kanji too never shows it twice.
    m_kanjis = RandomElements(WrongOf(row, m_correctKanji), kWrongCount);
    // The right kanji goes in last, so without the shuffle it would always be on the third button.
    m_kanjis.push_back(m_correctKanji);
    Shuffle(m_kanjis);
    // From here on a row is found by its kanji's position, so the rows have to match m_kanjis one
    // for one and in order.
    m_rows = KanjiWordMasterTable::FindAllByKanjiWord(m_kanjis);
    // If the shuffle gave B, A, C with A right, this is 1, and m_rows.at(1) holds the reading of
    // A.
    const auto correct = std::find(m_kanjis.begin(), m_kanjis.end(), m_correctKanji) - m_kanjis.begin();

    m_kanjiText->SetText(m_correctKanji);
    // The reading is filled in now; AnswerAsync just scales it in after a right tap.
    m_rubyText->SetText(m_rows.at(static_cast<size_t>(correct))->Ruby1());

    std::vector<std::string> readings;
    for (const KanjiWordMaster* word : m_rows) readings.push_back(word->Ruby1());
    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(readings.size()), 1, m_textButtonLayoutSpacing);
    // The index passed to AnswerAsync is the place in readings, which is also the place in m_rows
    // and m_kanjis.
    ISetupWithButtonExtensionMethods::Setup(m_buttons, readings,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    setupData.SetRowTitle({});
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    co_return;
}

// Sound and sprite feedback start before the first await, so the verdict does not wait for the
// voice. A wrong tap leaves the lists and the buttons as they were, and the child can try again.
Platform::Task<> KanjiBody4Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const size_t tapped = static_cast<size_t>(index);
    // Judged by kanji: two kanji that read alike are still one right and one wrong button.
    const bool isCorrect = m_kanjis.at(tapped) == m_correctKanji;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_rubyText.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_kanjiText.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Speaks the tapped kanji's word, right or wrong, so a wrong tap also lets the child hear what
    // was chosen.
    co_await m_workVoicePlayer->PlayAsync(m_rows.at(tapped)->VoiceFileName());
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_rubyText.Get());
    SetColorComponentExtensionMethods::SetColor2(m_kanjiText.Get(), CommonSpriteColorType::RED);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Waits for the word to finish; the pause and the answer would otherwise run while it is still
    // being spoken.
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiBody::KanjiBody4
