/*
 * Has the two parts of a verb sentence tapped in order and builds the sentence up as they are
 * placed. SetupAsync draws the verb, loads picture and voices, then makes hidden sentence texts in
 * the right order and cards in shuffled order. Each tap runs AnswerAsync, which compares the
 * card's text with the part at m_currentIndex and moves the index on when they match. Once both
 * parts are placed, they are read out in turn and the scene gets the answer. m_currentIndex is
 * thus both the number of parts placed and the index of the next one.
 */
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate1/SentenceCreate1Controller.h"

#include <algorithm>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/Common/SentenceCreateVerbs.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceCreate::SentenceCreate1::SentenceCreate1Controller, SentenceCreate1Controller);

namespace SentenceCreate::SentenceCreate1 {

Platform::Task<> SentenceCreate1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // No wrong verb is shown here, so verbs that name none are accepted.
    m_verb = &DrawVerb(setupData, false);
    m_correctTexts = {m_verb->Sentence(), m_verb->Text()};
    // Text and voice travel as one pair, so the shuffle cannot separate them; m_correctTexts keeps
    // the sentence's order for judging.
    m_words = {{m_verb->Sentence(), m_verb->SentenceVoiceFileName()}, {m_verb->Text(), m_verb->VoiceFileName()}};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_words);
    m_currentIndex = 0;

    const Platform::Ref<Platform::Component> alive(this);
    // Both loads are asked for before either is awaited, so the voices need not wait for the
    // picture.
    auto spriteTask = ILoadableSpriteExtensionMethods::LoadSpriteAsync(m_verb->SpritePath(), this);
    auto voicesTask = VoicePlayer::LoadAsync(this, m_verb->SentenceVoiceFileNames());
    const auto sprite = co_await std::move(spriteTask);
    co_await std::move(voicesTask);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);

    m_sentenceTexts = CloneExtensionMethods::Clone(m_sentenceTextSource.Get(), static_cast<int>(m_correctTexts.size()));
    for (size_t i = 0; i < m_sentenceTexts.size(); ++i) {
        m_sentenceTexts[i]->SetText(m_correctTexts[i]);
        // Scaled to nothing until AnswerAsync pops the part in; the texts follow m_correctTexts,
        // so m_currentIndex picks the matching one.
        m_sentenceTexts[i]->GetNode()->SetLocalScale(glm::vec3(0));
    }
    AlignSentenceTextsAsync().Forget();

    m_cards = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_words.size()), 1, m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        ClickableCharacterText* card = m_cards[i];
        const Word word = m_words[i];
        card->Setup(word.text, [this, card, word] { AnswerAsync(card, word.text, word.voiceFileName).Forget(); });
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({});
}

// Started without being awaited, so the rest of the setup does not wait for the extra frame. The
// list is copied because a vector of TextMesh pointers does not convert to one of TextBase
// pointers.
Platform::Task<> SentenceCreate1Controller::AlignSentenceTextsAsync() {
    co_await Platform::NextFrame(GetNode()->DestroyToken());
    std::vector<Platform::TextBase*> texts(m_sentenceTexts.begin(), m_sentenceTexts.end());
    Text_TextAlignner::AlignOld(texts, m_sentenceTextLayoutSpacing);
}

// The strings are taken by value so that the coroutine owns them across its waits.
Platform::Task<> SentenceCreate1Controller::AnswerAsync(ClickableCharacterText* card, std::string text, std::string voiceFileName) {
    // Held until the coroutine ends, through the voice and, after the last part, the whole closing
    // sequence.
    auto block = TapBlocker::Block("SentenceCreate1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // The word is heard before it is judged, a wrong one too.
    co_await m_voicePlayer->PlayAsync(voiceFileName, false);
    if (!alive) co_return;
    const auto placed = m_correctTexts.begin() + m_currentIndex;
    // Only parts before m_currentIndex are searched: at 0 the range is empty, at 1 it holds the
    // first part. At 2 it holds both, so a later tap always returns here and the index below never
    // runs past the end.
    if (std::find(m_correctTexts.begin(), placed, text) != placed) {
        SeTypeExtensionMethods::Play(true);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
        co_return;
    }
    const bool isCorrect = text == m_correctTexts[static_cast<size_t>(m_currentIndex)];
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(card, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    if (!isCorrect) {
        // The index stays, so the same part is still expected.
        m_scene->Miss();
        co_return;
    }
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_sentenceTexts[static_cast<size_t>(m_currentIndex)]);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    ++m_currentIndex;
    if (m_currentIndex < static_cast<int>(m_correctTexts.size())) co_return;

    // Both parts are placed. Each wait from here on is followed by an alive test, since the screen
    // may be closed in the middle of the closing sequence.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceTexts[0], m_voicePlayer.get(), m_verb->SentenceVoiceFileName());
    if (!alive) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceTexts[1], m_voicePlayer.get(), m_verb->VoiceFileName());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace SentenceCreate::SentenceCreate1
}  // namespace MyProject
