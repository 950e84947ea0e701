/*
 * Shows a picture, a sentence and a question about one of its words, with buttons offering words
 * from that sentence. SetupAsync fixes the problem and the choices before it waits for the
 * picture, then fills in the texts and connects the buttons. A tap comes back to AnswerAsync as an
 * index into m_choices, so the buttons and the choices must keep the same order. SentenceText
 * builds the sentence both for set-up and for the answer, which differ only in the marked word.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/SentenceQuestion1/SentenceQuestion1Controller.h"

#include <array>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/ChoiceTapAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/Generated/Scripts/Runtime/WorkSentenceQuestion1PatternMaster.h"

namespace MyProject::SentenceQuestion::SentenceQuestion1 {

PLATFORM_REGISTER_COMPONENT(SentenceQuestion1Controller, SentenceQuestion1Controller);

// Lays the sentence out on three lines: the time; the subject and first target with their
// particles; the second target with its particle, and the verb. A highlight of 0 to 3 colours that
// word red, without its particle, and any other value, such as -1, colours none.
std::string SentenceQuestion1Controller::SentenceText(const Problem& problem, int highlight) {
    const WorkSentenceQuestion1PatternMaster& row = *problem.row;
    // A copy, because the colour tag must not get into the problem's words.
    std::array<std::string, 4> words = problem.words;
    if (highlight >= 0 && highlight < 4) words[static_cast<size_t>(highlight)] = ColorTagExtensionMethods::MarkAsRed(words[static_cast<size_t>(highlight)]);
    return words[0] + "\n" + words[1] + row.SubjectParticle() + "  " + words[2] + row.Target1Particle() + "\n" + words[3] + row.Target2Particle() +
           "  " + problem.verb;
}

Platform::Task<> SentenceQuestion1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_problem = ChooseProblem(setupData);
    // The choices come from the sentence's own four words, the time text among them, so every
    // button shows something that can be read on the screen.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements2(
        std::vector<std::string>(m_problem.words.begin(), m_problem.words.end()), m_problem.correctWord, 3);
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_choices, m_textButtonLayoutSpacing);

    // The component may be destroyed while the picture loads, so this is tested before the
    // renderer and the texts are touched.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_problem.row, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);

    // No word is marked yet, since the red would give the answer away.
    m_sentenceText->SetText(SentenceText(m_problem, -1));
    // The box is measured from the text just set, so this has to follow SetText. With the box as
    // wide as the text, left alignment lets the three lines start at one edge without moving the
    // block to the side.
    m_sentenceText->SetRectSize(Sorvel::TextExtensionMethods::GetPreferredSize(m_sentenceText.Get()));
    m_sentenceText->SetHorizontalAlignment(Platform::HorizontalAlignment::Left);
    m_questionText->SetText(m_problem.questionLine);

    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    ClickableCharacterTextExtensionMethods::UpdateMinFontSizeDelay(m_textButtons).Forget();
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    setupData.SetRowTitle({});
}

// Compares texts, not positions, so if two buttons carried the same word, either would be right.
Platform::Task<> SentenceQuestion1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_problem.correctWord;
    return SentenceChoice::AnswerTapAsync(this, *m_scene, "SentenceQuestion1.Answer", isCorrect, {m_spriteRenderer.Get(), button}, [this, button] {
        // The same sentence with the asked word now in red; the box keeps the size measured at
        // set-up.
        m_sentenceText->SetText(SentenceText(m_problem, m_problem.questionIndex));
        TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    });
}

}  // namespace MyProject::SentenceQuestion::SentenceQuestion1
