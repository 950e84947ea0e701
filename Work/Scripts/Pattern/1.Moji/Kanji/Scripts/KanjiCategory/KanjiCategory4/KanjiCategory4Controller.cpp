/*
 * Builds a writing task from one category of kanji. SetupAsync draws the category, picks the kanji
 * to write, mixes it with kanji of other categories on buttons that read them, and hands the same
 * list to the drawing canvas. The canvas gets a callback into PlayCorrectAsync, which uses the
 * right button, the right kanji and the voice player that SetupAsync stored, so all three are set
 * before the canvas is given the callback.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory4/KanjiCategory4Controller.h"

#include <algorithm>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryBoard.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory4 {

PLATFORM_REGISTER_COMPONENT(KanjiCategory4Controller, KanjiCategory4Controller);

namespace {

// The canvas tells the kanji from four others; with fewer others fewer are shown.
constexpr int kShown = 5;

std::string NoMoreDemand(const WorkKanjiCategory1Master&, const WorkKanjiCategory1PatternMaster&) { return {}; }

}  // namespace

Platform::Task<> KanjiCategory4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    if (!setupData.WorkMixScene()) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const auto [task, category] = KanjiCategoryBoard::Draw(setupData, &NoMoreDemand);
    // The right kanji is picked first, because the mix on the next line is built around it. That
    // mix becomes the button order, and the canvas is given the same vector.
    m_rightKanji = UsedCharacters::UnusedElementAtRandom(category->Kanjis());
    m_kanjis = RandomElements2(category->IncorrectKanjis(), m_rightKanji, kShown);
    m_buttons = KanjiCategoryBoard::LayOut(m_kanjiButtonSource.Get(), m_maxColumnRowData.Data(), m_layoutSpacing, m_kanjis.size());
    KanjiCategoryBoard::Speaking(m_buttons, m_kanjis, m_workVoicePlayer);
    // Buttons and kanji run in parallel, so the place of the right kanji in m_kanjis is also the
    // place of its button: found third, it gives index 2 and m_buttons.at(2). at() throws when
    // there is no button at that index.
    m_rightButton = m_buttons.at(static_cast<size_t>(std::find(m_kanjis.begin(), m_kanjis.end(), m_rightKanji) - m_kanjis.begin()));

    // The canvas keeps the setup data it is handed while it reads the patterns.
    const WorkMixPatternSetupData data = setupData;
    // The callback holds a plain this, so the controller has to live as long as the canvas may
    // call it. The buttons come in and the title is set only after this await, so a canvas that
    // fails to set up leaves the question unasked.
    co_await m_drawCharacterComponent->SetupAsync(data, m_rightKanji, m_kanjis, [this] { return PlayCorrectAsync(); }, true, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its screen stands.
    data.SetRowTitle({{"category", category->CategoryName(), category->VoiceFileName()}});
}

Platform::Task<> KanjiCategory4Controller::PlayCorrectAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // A tap may have left a kanji being read; it is stopped so that it doesn't run into the
    // reading below.
    m_workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_rightButton);
    SetColorComponentExtensionMethods::MarkAsRed2(m_rightButton);
    // A kanji without a voice row is not read, but the pause after it still runs. With a row, the
    // pause starts once the reading has ended.
    if (const KanjiVoiceMaster* voice = KanjiVoiceMasterTable::FindByKanji(m_rightKanji)) co_await m_workVoicePlayer->PlayAsync(*voice);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory4
