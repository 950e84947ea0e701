/*
 * Runs a task in which the child traces the kanji missing from one of ten number panels.
 * SetupAsync places the panels, keeps the hidden panel's text in m_questionText and then sets up
 * the tracing field, whose callback starts AnswerAsync. That routine reads the number aloud,
 * reveals the kanji and, after a pause, reports to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber7/KanjiNumber7Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber7 {

PLATFORM_REGISTER_COMPONENT(KanjiNumber7Controller, KanjiNumber7Controller);

Platform::Task<> KanjiNumber7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_number = setupData.TaskId();
    // Looked up first, so a number without a numeral row throws before any panel is cloned and
    // before it is used as an index.
    const KanjiWordMaster& hidden = KanjiNumber6::NumeralWord(m_number);
    const std::vector<KanjiNumber6::NumberPanel*> panels =
        KanjiNumber6::PlaceNumberPanels(m_numberPanelSource.Get(), m_numberPanelLayoutSpacing, m_colors, m_number);
    m_questionText = panels[static_cast<size_t>(m_number - 1)]->KanjiText();
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
    // The title first, so its voice starts while the field is set up.
    setupData.SetRowTitle({});
    // Comes after m_questionText is set, because the callback leads to AnswerAsync, which
    // dereferences it.
    co_await m_traceComponent->SetupAsync(hidden.KanjiWord(), false, *m_scene, [this] { AnswerAsync().Forget(); });
}

Platform::Task<> KanjiNumber7Controller::AnswerAsync() {
    // Lives until the coroutine ends, so taps stay blocked while the answer is shown.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumber7.Answer");
    VoiceUtils::Play(this, m_number, m_scene, false);
    KanjiNumber6::ShowAnswer(*m_questionText, KanjiNumber6::NumeralWord(m_number).KanjiRubyDatas().front(), m_rubySettingAsset);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber7
