/*
 * Shows two words, swaps the kanji of one for the kanji of the other, and waits for a tap on the
 * character that does not belong. The SetupAsync overloads narrow a task row down to two kanji and
 * word pairs, check them, load the pictures and build one button per piece of each word.
 * m_targetIndex and m_targetKanjiIndexes, set during setup, are what AnswerAsync compares each tap
 * with. After a right tap it puts the proper kanji back, plays both words in turn and only then
 * reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore26/KanjiCore26Controller.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore26 {

PLATFORM_REGISTER_COMPONENT(KanjiCore26Controller, KanjiCore26Controller);

namespace {

constexpr const char* kWhere = "kanji core 26: ";
// A word longer than this wraps onto a second row of buttons.
constexpr int kButtonColumns = 9;
// The pictures are drawn at three quarters, so both words fit beside them.
constexpr float kSpriteScaleRate = 0.75f;

// A vector of derived pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one. The order is kept, and with it the order in which the buttons are passed to
// the jump tween.
std::vector<const Platform::Component*> Components(const std::vector<KanjiRubyButton*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

}  // namespace

void KanjiCore26Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.Kanjis().size() < 2 || row.KanjiWords().size() < 2)
            throw MasterDataException(where + std::to_string(row.Kanjis().size()) + " kanji and " + std::to_string(row.KanjiWords().size()) +
                                      " words, not two of each");
        // Swapping two equal kanji would change nothing, and the task would have no wrong
        // character to find. Entries past the second are not compared, as they are not shown.
        if (row.Kanjis()[0] == row.Kanjis()[1]) throw MasterDataException(where + "the same kanji " + row.Kanjis()[0] + " twice");
    }
}

Platform::Task<> KanjiCore26Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &CheckRows);
    co_await SetupAsync(setupData, row);
}

Platform::Task<> KanjiCore26Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    // Only the first two pairs are shown: a row may list more kanji than words past them.
    std::vector<WorkKanjiMissionData> datas;
    // Kanji and word are paired by position. A row with two kanji but one word yields a single
    // pair, which the next overload refuses.
    for (size_t i = 0; i < 2 && i < master.Kanjis().size() && i < master.KanjiWords().size(); ++i)
        datas.emplace_back(master.Kanjis()[i], master.KanjiWords()[i]);
    co_await SetupAsync(setupData, std::move(datas));
}

Platform::Task<> KanjiCore26Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<WorkKanjiMissionData> datas) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    if (datas.size() < 2) throw Platform::InvalidOperationException(std::string(kWhere) + std::to_string(datas.size()) + " words, not two");
    // Everything below works with indexes 0 and 1, and 1 - i has to name the other word, so
    // exactly two pairs may remain.
    datas.erase(datas.begin() + 2, datas.end());
    // The rules of CheckRows are tested again because pairs can reach this overload without
    // passing through a task table.
    if (datas[0].Kanji() == datas[1].Kanji()) throw Platform::InvalidOperationException(std::string(kWhere) + "the same kanji " + datas[0].Kanji() + " twice");
    for (const WorkKanjiMissionData& data : datas) {
        if (!data.KanjiWordMaster()) throw Platform::InvalidOperationException(std::string(kWhere) + data.KanjiWord() + " has no row in kanji_word");
        // Called for its check alone. Running it here refuses a word that lacks its kanji before
        // any member is replaced by the new pairs or a picture is loaded.
        KanjiWordMaze::CheckedPiece(*data.KanjiWordMaster(), data.Kanji(), kWhere);
    }
    m_datas = std::move(datas);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Decides which word gets the wrong kanji: 0 is the top one, 1 the bottom one.
    m_targetIndex = Sorvel::RandomUtils::Range(2);

    std::vector<const ILoadableSprite*> loadables;
    // These pointers refer to elements of m_datas, so they are taken after the move into the
    // member, and m_datas must not change while the pictures load.
    for (const WorkKanjiMissionData& data : m_datas) loadables.push_back(&data);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadables, this);

    for (size_t i = 0; i < 2; ++i) {
        // One button per piece, so button j of a row stands for piece j of its word; the setup and
        // the answer both rely on this.
        const int count = static_cast<int>(m_datas[i].KanjiWordMaster()->KanjiRubyDatas().size());
        Platform::Node* parent = i == 0 ? m_topTextButtonParent.Get() : m_bottomTextButtonParent.Get();
        m_buttons[i] = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), count, parent, kButtonColumns, m_textButtonLayoutSpacing);
    }

    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    for (size_t i = 0; i < 2; ++i) {
        SpriteButtonWithCheckmark* picture = m_spriteButtons[i].Get();
        // The tap closure keeps its own copy of this list, so the buttons have to be cloned before
        // the pictures are set up.
        const std::vector<const Platform::Component*> buttons = Components(m_buttons[i]);
        const std::string voice = m_datas[i].VoiceFileName();
        picture->Setup(sprites[i], [player, buttons, voice] { TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(buttons, player.get(), voice).Forget(); });
        picture->ApplyScale(kSpriteScaleRate);
    }

    for (size_t i = 0; i < 2; ++i) {
        // A copy, because one piece may be replaced below and the master row must stay as it is;
        // the answer later reads the right kanji from that row.
        std::vector<KanjiRubyData> pieces = m_datas[i].KanjiWordMaster()->KanjiRubyDatas();
        const KanjiRubyData& asked = KanjiWordMaze::CheckedPiece(*m_datas[i].KanjiWordMaster(), m_datas[i].Kanji(), kWhere);
        // The distance is measured in the master's own vector, where the asked piece lives, and
        // not in the copy. The index holds for both, since they have the same order. Example: with
        // the top word as target, 学校 asked for 学 and 花火 for 花, the top row shows 花校 with the
        // reading of 学 kept, and the bottom row is unchanged.
        m_targetKanjiIndexes[i] = static_cast<int>(&asked - m_datas[i].KanjiWordMaster()->KanjiRubyDatas().data());
        // The other word's kanji under this one's reading: only the character is wrong.
        if (static_cast<int>(i) == m_targetIndex)
            pieces[static_cast<size_t>(m_targetKanjiIndexes[i])] = KanjiRubyData(m_datas[1 - i].Kanji(), asked.Ruby().value_or(std::string()));
        for (size_t j = 0; j < pieces.size(); ++j) {
            KanjiRubyButton* button = m_buttons[i][j];
            // Each button gets a list of one piece, and the closure captures i and j by value, so
            // a tap reports its word and its position in it.
            button->Setup(std::vector<KanjiRubyData>{pieces[j]},
                          [this, i, j, button] { AnswerAsync(static_cast<int>(i), static_cast<int>(j), button).Forget(); });
            // Kana pieces do not react to taps, so they cannot cost the child a miss. The test
            // uses the piece as shown, after the swap.
            button->SetCollider2DEnabled(KatakanaUtils::IsNotHiraganaOrKatakana(pieces[j].Kanji()));
        }
    }

    const WorkTitle title = WorkKindTitle::Of("KanjiCore26");
    setupData.SetTitleText(title.text, title.voices);
    // The longer row pops in with the sound; on equal length the top one.
    const bool topSounds = m_buttons[0].size() >= m_buttons[1].size();
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons[0], topSounds);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons[1], !topSounds);
}

Platform::Task<> KanjiCore26Controller::AnswerAsync(int index, int characterIndex, KanjiRubyButton* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Both the word and the position must match. With the bottom word as target and indexes 0 and
    // 1, only the second button of the bottom row is right; the asked kanji in the top row counts
    // as a miss.
    const bool isCorrect = index == m_targetIndex && characterIndex == m_targetKanjiIndexes[static_cast<size_t>(index)];
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons[static_cast<size_t>(index)].Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A tap on a picture may have started a detached hop in either row, so both rows are stopped,
    // whatever the result.
    for (const std::vector<KanjiRubyButton*>& buttons : m_buttons) TweenJumpOneShotExtensionMethods::StopJumpOneShot(buttons);
    if (!isCorrect) {
        // Returning here destroys the blocker, so the child can tap again; the task stays open.
        m_scene->Miss();
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Taken from the master row, which still holds the original piece, while the button shows the
    // swapped one.
    const KanjiRubyData& right = m_datas[static_cast<size_t>(index)].KanjiWordMaster()->KanjiRubyDatas()[static_cast<size_t>(characterIndex)];
    button->SetText({right});
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(button);
    // Each step is awaited, so the top word's voice and hop are finished before the bottom word
    // begins.
    for (size_t i = 0; i < 2; ++i) {
        co_await WorkMixConst::DelayCorrectSeconds(this);
        co_await m_workVoicePlayer->PlayAsync(m_datas[i].VoiceFileName());
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(m_buttons[i]), m_workVoicePlayer.get());
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons[i].Get());
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The blocker is a local of this coroutine and is held until the scene's answer has completed,
    // so no second tap can start another answer meanwhile.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore26
