/*
 * Shows a picture with two sentence buttons and ends the task when the sentence that fits is
 * tapped. SetupAsync draws a pattern, shuffles its right and wrong sentence, clones a button for
 * each and connects the taps once the picture has loaded. AnswerAsync compares the tapped sentence
 * with the right one by text; a wrong tap leaves the buttons open, a right one marks the button
 * and hands over to the shared finishing step.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceCoreController.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceChoiceAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CorrectSentenceCoreController, CorrectSentenceCoreController);

Platform::Task<> CorrectSentenceCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    // The row's flag is the reverse of the member: true there means a tap leaves the voice
    // running.
    m_tapStopsVoices = !row.Bool("tap_keeps_title_voice");
    const CorrectSentence::Source& source = CorrectSentence::FindSource(row.String("source"));
    WorkRowTables& tables = setupData.Tables();
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) { source.Check(tables, rows, path); });
    const CorrectSentence::Sentences sentences = source.Build(tables, UsedPatternIds::GetUnusedPatternId(task));
    m_voiceFileName = sentences.voiceFileName;
    m_correctSentence = sentences.correct;
    // Shuffled before the buttons are made, because a button's index is also its index in
    // m_sentences. The right place is not stored; m_correctSentence finds it again.
    m_sentences = {sentences.correct, sentences.wrong};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_sentences);
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_sentences, 1, m_textButtonLayoutSpacing);

    // Tested after the picture has loaded, as the component may be gone by then.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*sentences.picture, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    // Taps are connected only after the picture is shown, so no answer can come before it.
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_sentences,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    if (row.Bool("common_font_size")) ClickableCharacterTextExtensionMethods::UpdateMinFontSizeDelay(m_textButtons).Forget();
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    setupData.SetRowTitle({});
}

// The block lives in the coroutine's frame, so after a right tap further taps are held off until
// the finishing step is over.
Platform::Task<> CorrectSentenceCoreController::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("CorrectSentenceCore.Answer");
    // Compared by text, so the two sentences must differ; if they were equal, both buttons would
    // be right.
    const bool isCorrect = m_sentences.at(static_cast<size_t>(index)) == m_correctSentence;
    if (m_tapStopsVoices) m_voicePlayer->Stop();
    SentenceChoice::PlayTapped(*m_scene, m_spriteRenderer.Get(), isCorrect);
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Clears the tags on both buttons, not just the tapped one, before that one is marked red. The
    // stored sentences keep theirs.
    ClickableCharacterTextExtensionMethods::RemoveTag(m_textButtons);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await SentenceChoice::FinishRightAsync(this, *m_scene, *m_voicePlayer, button, m_voiceFileName, m_spriteRenderer.Get());
}

}  // namespace MyProject
