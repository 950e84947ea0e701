/*
 * Runs a choose-the-word task from set-up to answer. SetupAsync has the source named by the row
 * build a sentence, clones the word buttons, loads the picture and then shows the texts. A tap
 * passes its button's index to AnswerAsync, which counts a miss or fills the blank and ends the
 * task through the scene's Answer. Both work on one shared Closure, which a running coroutine
 * keeps alive; the component and its texts are raw pointers in it, so a Ref is checked after a
 * wait before they are used.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ChooseWord/SentenceChooseWordCore.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ChooseWord/ChooseWordSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePieces.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"

namespace MyProject::SentenceLevel5 {

PLATFORM_REGISTER_COMPONENT(SentenceChooseWordCore, SentenceChooseWordCore);

// State of one task, filled in steps by SetupAsync and read by AnswerAsync. workVoicePlayer stays
// null for a sentence that is not read, and AnswerAsync picks its path by that. blank is also one
// of the entries in pieces, and is null until ShowSentence has run.
struct SentenceChooseWordCore::Closure {
    SentenceChooseWordCore* controller = nullptr;
    IWorkMixScene* workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    std::vector<std::string> choices;
    std::string correct;
    std::string voiceFileName;
    std::vector<ClickableCharacterText*> textButtons;
    std::vector<Platform::TextMesh*> pieces;
    Platform::TextMesh* blank = nullptr;
};

namespace {
// The accessors return references, so before set-up they need an object that outlives the call;
// this one gives empty lists, an empty word and a null blank.
const SentenceChooseWordCore::Closure kNotSetUp;
}

const SentenceChooseWordCore::Closure& SentenceChooseWordCore::Shown() const { return m_closure ? *m_closure : kNotSetUp; }
const std::vector<std::string>& SentenceChooseWordCore::Choices() const { return Shown().choices; }
const std::string& SentenceChooseWordCore::Correct() const { return Shown().correct; }
const std::vector<ClickableCharacterText*>& SentenceChooseWordCore::TextButtons() const { return Shown().textButtons; }
const std::vector<Platform::TextMesh*>& SentenceChooseWordCore::Pieces() const { return Shown().pieces; }
Platform::TextMesh* SentenceChooseWordCore::Blank() const { return Shown().blank; }

Platform::Task<> SentenceChooseWordCore::SetupAsync(const WorkMixPatternSetupData& given) {
    // The parameter is a reference, and a coroutine keeps just that reference across a co_await.
    // The copy lives in the coroutine's own frame, so it can still be used once the picture has
    // loaded.
    const WorkMixPatternSetupData setupData = given;
    auto closure = std::make_shared<Closure>();
    // Published before the rest is filled in, so while the picture loads the accessors already
    // give the choices and buttons, but no pieces and a null blank.
    m_closure = closure;
    closure->controller = this;
    closure->workMixScene = setupData.WorkMixScene();

    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const IChooseWordSource& source = FindChooseWordSource(row.String("source"));
    // The callback drops the sentence it builds; it is there for the exception Build throws on a
    // row that cannot make a task.
    const WorkTaskPatternMaster& task =
        SentenceSourceRows::CheckedTaskRow(setupData, [&](int patternId) { source.Build(tables, patternId); });
    // Some sources draw the wrong word at random, so this one result must serve the buttons, the
    // blank and the voice alike; a second Build could give another wrong word.
    const ChooseWordSentence sentence = source.Build(tables, UsedPatternIds::GetUnusedPatternId(task));

    // A sentence that is not read has no voice player: a tap stops only the title's speech.
    if (sentence.isRead) closure->workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    closure->correct = sentence.correct;
    closure->voiceFileName = sentence.voiceFileName;
    closure->choices = {sentence.correct, sentence.wrong};
    // After the shuffle a button's index says nothing about being right, so AnswerAsync compares
    // the words themselves. That works because the sources refuse a wrong word equal to the right
    // one.
    Sorvel::EnumerableExtensionMethods::Shuffle(closure->choices);
    // The row and the square keep the width of the longer choice (the first on screen of two alike).
    const std::string sizing =
        sentence.isSizedByCorrect ? sentence.correct : Sorvel::StringExtensionMethods::MaxByLength(closure->choices);
    closure->textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), closure->choices, row.Float("buttonSpacing"));

    const Platform::Ref<Platform::Component> alive(this);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*sentence.picture, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    // Must come before the handlers are set below: AnswerAsync uses the blank without a null
    // check.
    ShowSentence(*closure, sentence, sizing, row.Float("spacing"));
    ISetupWithButtonExtensionMethods::Setup(closure->textButtons, closure->choices,
                                            [closure](int index, ClickableCharacterText* button) { return AnswerAsync(closure, index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(closure->textButtons);
    setupData.SetRowTitle({});
}

void SentenceChooseWordCore::ShowSentence(Closure& closure, const ChooseWordSentence& sentence, const std::string& sizing, float spacing) {
    closure.pieces = ShowPieces(m_pieceSource.Get(), sentence.pieces, sentence.blank, sizing, spacing, m_lineSpacing);
    // Needs one text per piece, in the order of the pieces. The sources have already refused a
    // blank outside the sentence.
    closure.blank = closure.pieces[sentence.blank];
    m_squareSpriteRenderer->Setup(closure.blank);
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(closure.blank);
}

// Static, with the closure taken by value, so the coroutine owns a share of the state through its
// waits. For example, with the choices shuffled to wrong, right, index 0 gives a miss and returns,
// while index 1 goes on to fill the blank.
Platform::Task<> SentenceChooseWordCore::AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton) {
    // Held in a local until the coroutine ends: a miss lets go of it at once, a right tap keeps it
    // through the pauses, the reading and Answer.
    auto block = TapBlocker::Block("SentenceChooseWord.Answer");
    SentenceChooseWordCore* self = closure->controller;
    const std::string chosen = closure->choices.at(static_cast<size_t>(index));
    const bool isCorrect = chosen == closure->correct;
    if (closure->workVoicePlayer) {
        closure->workVoicePlayer->Stop();
    } else {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*closure->workMixScene);
    }
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(self->m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(textButton, isCorrect);
    if (!isCorrect) {
        closure->workMixScene->Miss();
        co_return;
    }
    // Filled before the reading, since the blank is among the pieces that hop and would otherwise
    // still show its question mark.
    closure->blank->SetText(chosen);
    CommonSpriteColorTypeExtensionMethods::SetColor(*closure->blank, CommonSpriteColorType::RED);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(closure->blank);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(closure->blank);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(self->m_squareSpriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(textButton);

    // self and the texts may be destroyed during a wait while the closure lives on, so this is
    // checked again after each pause and after the reading.
    const Platform::Ref<Platform::Component> alive(self);
    co_await WorkMixConst::DelayCorrectSeconds(self);
    if (!alive) co_return;
    // A sentence that is not read answers after one pause; one that is read goes on to the voice,
    // the picture's effect and a second pause.
    if (!closure->workVoicePlayer) {
        co_await closure->workMixScene->Answer();
        co_return;
    }
    co_await SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync(closure->pieces, closure->workVoicePlayer.get(), closure->voiceFileName);
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(self->m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(self);
    if (!alive) co_return;
    co_await closure->workMixScene->Answer();
}

}  // namespace MyProject::SentenceLevel5
