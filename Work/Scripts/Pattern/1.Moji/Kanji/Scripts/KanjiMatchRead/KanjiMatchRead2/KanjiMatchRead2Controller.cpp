/*
 * Sets up a screen where a reading is asked and its kanji is drawn, and closes it after a right
 * drawing. Setup draws the asked kanji from the task row, mixes it with others of the row, and
 * makes one button for each, so that the kanji list and the button list share their indices. The
 * canvas gets the asked kanji and a callback to the closing routine, which uses the answer button,
 * the asked voice and the voice player; these must be set before the canvas is. The row check
 * stands apart and is handed to the row lookup.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMatchRead/KanjiMatchRead2/KanjiMatchRead2Controller.h"

#include <algorithm>
#include <map>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::Kanji::KanjiMatchRead::KanjiMatchRead2 {

PLATFORM_REGISTER_COMPONENT(KanjiMatchRead2Controller, KanjiMatchRead2Controller);

namespace {

// The asked kanji and as many others as fill five buttons.
constexpr int kOtherCount = 4;

}  // namespace

void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const auto fail = [&](const std::string& fault) { throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault); };
        if (row.Kanjis().empty()) fail("no kanji");
        // Maps each reading to the first kanji of the row that has it; it starts empty for each
        // row, so two tasks may share a reading.
        std::map<std::string, std::string> kanjiOfReading;
        for (const std::string& kanji : row.Kanjis()) {
            const KanjiVoiceMaster* voice = KanjiVoiceMasterTable::FindByKanji(kanji);
            if (!voice) fail(kanji + " has no kanji_voice row");
            // When the reading is already there, emplace changes nothing and gives the earlier
            // entry. With 火 and 日 both read ひ, the second finds 火 and fails. The same kanji listed
            // twice finds itself and passes, since setup drops the repeats.
            const auto [at, isNew] = kanjiOfReading.emplace(voice->Ruby(), kanji);
            if (!isNew && at->second != kanji) fail(at->second + " and " + kanji + " both read " + voice->Ruby());
        }
    }
}

Platform::Task<> KanjiMatchRead2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, scene);
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &CheckRows);
    m_asked = UsedCharacters::UnusedElementAtRandom(row.Kanjis());
    m_askedVoice = KanjiVoiceMasterTable::FindByKanji(m_asked);
    // Tested here because the title and the closing routine both dereference this pointer later.
    if (!m_askedVoice) throw Platform::InvalidOperationException("KanjiMatchRead2: " + m_asked + " has no kanji_voice row");

    // Every copy of the asked kanji is left out of the others, so it stands on one button only; no
    // other kanji comes twice either.
    std::vector<std::string> others;
    // For a row 山, 川, 山, 木, 川 with 川 asked, the others are 山 and 木.
    for (const std::string& kanji : row.Kanjis())
        if (kanji != m_asked && std::find(others.begin(), others.end(), kanji) == others.end()) others.push_back(kanji);
    m_kanjis = RandomElements(others, kOtherCount);
    // Added after the random pick, so the asked kanji cannot be left out; the shuffle that follows
    // keeps it from always standing last.
    m_kanjis.push_back(m_asked);
    Shuffle(m_kanjis);
    // The real count and not a fixed five: a row with three different kanji gets three buttons and
    // a layout for three.
    const int count = static_cast<int>(m_kanjis.size());
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, ColumnRowData(m_maxColumn, m_maxRow));
    if (!layout) throw Platform::InvalidOperationException("KanjiMatchRead2: no layout for " + std::to_string(count) + " buttons");
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_kanjiButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // Must come after the shuffle, as the place of the kanji in the list is the index of its
    // button. The search finds it every time, because the asked kanji was put in above.
    m_answerButton = m_buttons[static_cast<size_t>(std::find(m_kanjis.begin(), m_kanjis.end(), m_asked) - m_kanjis.begin())];
    // The tap handlers hold a share of the player itself, so they do not depend on the
    // controller's member.
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // Looked up once per button and kept by the handler, so a tap goes straight to playing. It
        // counts on CheckRows having refused kanji without a voice row.
        const KanjiVoiceMaster* voice = KanjiVoiceMasterTable::FindByKanji(m_kanjis[i]);
        m_buttons[i]->Setup(m_kanjis[i], [player, voice] { player->Play(*voice); });
    }

    // The canvas keeps the setup data it is handed while it reads the patterns.
    const WorkMixPatternSetupData data = setupData;
    // The buttons and the answer button are in place by now, as the callback marks that button
    // when the drawing is right.
    co_await m_drawCharacterComponent->SetupAsync(data, m_asked, m_kanjis, [this] { return CorrectAsync(); }, true, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once the kanji and the canvas stand.
    data.SetRowTitle({{"reading", m_askedVoice->Ruby(), m_askedVoice->VoiceFileName()}});
}

// Runs as the canvas's callback for a right drawing. It marks the answer button, reads the asked
// kanji aloud and pauses, and its task ends only after that.
Platform::Task<> KanjiMatchRead2Controller::CorrectAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Cuts off a reading that a button tap may have started, so that it does not run into the
    // answer's own reading below.
    m_workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_answerButton);
    SetColorComponentExtensionMethods::MarkAsRed2(m_answerButton);
    // The automatic play moves on at once, without the kanji read aloud.
    if (WorkAgingTest::IsEnable()) co_return;
    // Awaited, so the pause is counted from the end of the reading and not from its start.
    co_await m_workVoicePlayer->PlayAsync(*m_askedVoice);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::Kanji::KanjiMatchRead::KanjiMatchRead2
