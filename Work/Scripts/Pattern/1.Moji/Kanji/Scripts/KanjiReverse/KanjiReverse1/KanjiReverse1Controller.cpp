/*
 * Builds a choice screen on top of the shared KanjiMirror and handles its taps. SetupAsync lets
 * the mirror draw a pattern, mixes that pattern's kanji with wrong ones and clones one button per
 * offered kanji; a tap starts AnswerAsync with the button's place in m_offered. A wrong tap
 * reports a miss and ends there, a right one plays the reveal before the scene gets its answer.
 * Answer() reads through the mirror's pattern pointer, so it may be called only after the draw.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse1/KanjiReverse1Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiReverseMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiReverse::KanjiReverse1 {

PLATFORM_REGISTER_COMPONENT(KanjiReverse1Controller, KanjiReverse1Controller);

namespace {
// Wrong kanji beside the answer: five buttons at most.
constexpr int kWrongCount = 4;
}  // namespace

const std::string& KanjiReverse1Controller::Answer() const { return m_mirror.pattern->Kanji(); }

Platform::Task<> KanjiReverse1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    m_scene = setupData.WorkMixScene();
    // The trailing nulls stand for player and pattern. Draw has to run before either is used.
    m_mirror = {this, m_borderSpriteRenderer.Get(), m_rightSpriteRenderer.Get(), m_leftSpriteRenderer.Get(), m_rotateDuration, m_rotateEase, nullptr, nullptr};
    m_mirror.Draw(setupData);
    const std::string& answer = m_mirror.pattern->Kanji();
    std::vector<std::string> wrongs;
    // Wrong kanji equal to the answer are dropped, so the answer pushed below stands once. With
    // answer A and wrong kanji A, B, C the buttons are A, B and C, three instead of five.
    for (const std::string& kanji : m_mirror.pattern->IncorrectKanjis())
        if (kanji != answer) wrongs.push_back(kanji);
    m_offered = RandomElements(wrongs, kWrongCount);
    m_offered.push_back(answer);
    Shuffle(m_offered);
    m_mirror.Show(co_await m_mirror.LoadAsync());

    m_buttons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(m_offered.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ClickableCharacterText* button = m_buttons[i];
        button->Setup(m_offered[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its picture and its answers stand.
    setupData.SetRowTitle({});
}

Platform::Task<> KanjiReverse1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Compared by text, as the answer's place after the shuffle is kept nowhere.
    const bool isCorrect = m_offered[static_cast<size_t>(index)] == Answer();
    m_mirror.player->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    m_mirror.PlayCorrect();
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // Both awaits run with the blocker held, and the scene is answered only after the left half
    // has turned.
    co_await m_mirror.TurnAsync(button);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiReverse::KanjiReverse1
