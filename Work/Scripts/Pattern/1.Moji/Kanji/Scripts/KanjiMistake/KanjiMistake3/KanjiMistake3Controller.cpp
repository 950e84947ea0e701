#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/KanjiMistake3/KanjiMistake3Controller.h"

#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiMistake::KanjiMistake3 {

PLATFORM_REGISTER_COMPONENT(KanjiMistake3Controller, KanjiMistake3Controller);

Platform::Task<> KanjiMistake3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_screen = {{this, m_spriteButton.Get(), m_hiraganaWordText.Get(), WorkVoicePlayer::Create(this, scene)}};
    m_problem = KanjiMistakeProblem::Draw(setupData);

    m_buttons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(m_problem.shown.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->Setup(m_problem.shown[i], [] {});
        m_buttons[i]->SetCollider2DEnabled(false);
    }
    // The right kanji against every shown character, the wrong kanji among them.
    std::vector<std::string> candidates{m_problem.right};
    candidates.insert(candidates.end(), m_problem.shown.begin(), m_problem.shown.end());
    // The picture loads while the canvas reads its patterns.
    Platform::Task<> picture = m_screen.SetupAsync(*m_problem.word, std::nullopt);
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(setupData, m_problem.right, std::move(candidates),
                                                                   [this] { return CorrectAsync(); }, false, false);
    co_await picture;
    // The question is asked once the picture stands, while the canvas may still read its patterns.
    data.SetRowTitle({});
    co_await canvas;
    TweenSequenceInExtensionMethods::TweenSequenceIn(
        std::vector<const Platform::Component*>{m_spriteButton.Get(), m_hiraganaWordText.Get(), m_characterButtonParent.Get()});
}

Platform::Task<> KanjiMistake3Controller::CorrectAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    m_screen.player->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_buttons.at(static_cast<size_t>(m_problem.answerPlace)));
    co_await m_screen.RevealAsync(m_problem, m_buttons);
}

}  // namespace MyProject::Kanji::KanjiMistake::KanjiMistake3
