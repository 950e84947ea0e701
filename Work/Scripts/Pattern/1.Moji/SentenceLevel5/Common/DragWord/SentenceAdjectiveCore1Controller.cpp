/*
 * Runs the drag-the-word screen for one task, from drawing it to reporting the answer. SetupAsync
 * draws and checks the task, loads the pictures, lays out the sentences with hidden placeholders
 * for the blanks, fits a slot over each placeholder and hands the cards their callbacks. A right
 * drop then runs AnswerAsync, which fills the blank, has the sentence read where the task asks for
 * it and tells the scene once no blank is left. Both work on one shared State, whose lists of
 * slots, words and placed cards are all indexed by blank.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/SentenceAdjectiveCore1Controller.h"

#include <utility>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordLayout.h"

namespace MyProject::DragWord {

PLATFORM_REGISTER_COMPONENT(SentenceAdjectiveCore1Controller, SentenceAdjectiveCore1Controller);

// Owned jointly by the controller, the cards' callbacks and a running answer, so it can outlast
// the controller. The scene, pictures, texts, slots and cards in it are raw pointers, which it
// does not keep alive.
struct SentenceAdjectiveCore1Controller::State {
    Task task;
    // How a right drop ends, read from the work's row during setup.
    Finish finish;
    IWorkMixScene* workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    // In the order of the task's picture paths, as Sentence::picture indexes this list.
    std::vector<Platform::SpriteRenderer*> pictures;
    // By sentence, its texts in reading order; a blank's text is its invisible placeholder.
    std::vector<std::vector<Platform::TextMesh*>> sentenceTexts;
    // By blank, like the words; a drop index is therefore also a blank's index.
    std::vector<SentenceDropComponent*> slots;
    std::vector<DraggableTextCard*> cards;
    std::vector<DraggableTextCard*> correctTextCards;  // by blank, once placed
    // The blanks still to be filled. AnswerAsync goes on to the end of the task only when Remove
    // returns false.
    CorrectIndices correctIndices = CorrectIndices::Create(0);
};

namespace {

// Passing the check is what lets the code below index words, pictures and placeholders by blank
// without testing the range.
const Task& CheckedTask(const Task& task, const std::string& where) {
    if (const std::string fault = Fault(task); !fault.empty()) throw Platform::InvalidOperationException(where + ": " + fault);
    return task;
}

Task DrawTask(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const Source& source = FindSource(row.String("source"));
    // Comes before the draw, so that a faulty table is reported before any pattern id is used up.
    tables.CheckOnce([&] { source.check(tables); });
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const WorkTaskPatternMaster* taskRow = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData);
    if (!taskRow) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no task " + std::to_string(setupData.TaskId()));
    // The pictures and the words to drag are the question, in any order.
    int patternId = 0;
    Task task = AskedInScene::DrawNew(
        [&] {
            // Kept outside the lambda, so the error text after the draw can name the row.
            patternId = UsedPatternIds::GetUnusedPatternId(*taskRow);
            return source.draw(tables, patternId);
        },
        [](const Task& drawn) {
            std::vector<std::string> parts = drawn.picturePaths;
            // The key holds picture paths and words together. A pair drawn as picture P with words
            // A, B and again as P with B, A thus counts as the same question.
            parts.insert(parts.end(), drawn.correctWords.begin(), drawn.correctWords.end());
            return "drag:" + AskedInScene::Unordered(std::move(parts));
        });
    // The draw may shuffle rows or pick a partner, so the very task that will be shown is checked
    // too.
    CheckedTask(task, row.TablePath("patterns") + " pattern " + std::to_string(patternId));
    return task;
}

// Gives the visible texts of sentence s in reading order, with the placed card's text in place of
// each hidden placeholder. Text i belongs to piece i, because setup makes both from Task::Pieces.
// Each blank of the sentence must already have its card in correctTextCards, which starts out as
// null.
std::vector<const Platform::Component*> JumpTexts(const SentenceAdjectiveCore1Controller::State& state, int s) {
    std::vector<const Platform::Component*> out;
    const std::vector<Piece> pieces = Task::Pieces(state.task.sentences[static_cast<size_t>(s)]);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].blank < 0) {
            out.push_back(state.sentenceTexts[static_cast<size_t>(s)][i]);
        } else {
            out.push_back(state.correctTextCards[static_cast<size_t>(pieces[i].blank)]->CharacterText());
        }
    }
    return out;
}

// Relies on a checked task: there each blank stands in a sentence, so the -1 of SentenceOfBlank
// does not occur.
Platform::SpriteRenderer* PictureOfBlank(const SentenceAdjectiveCore1Controller::State& state, int blank) {
    const int s = state.task.SentenceOfBlank(blank);
    return state.pictures[static_cast<size_t>(state.task.sentences[static_cast<size_t>(s)].picture)];
}

// The answer of a right drop: the card is locked and marked; a finished sentence is read. The
// screen may go while the sentence is read, so every await is followed by a check that it is there.
Platform::Task<> AnswerAsync(SentenceAdjectiveCore1Controller* controller, std::shared_ptr<SentenceAdjectiveCore1Controller::State> state,
                             DraggableTextCard* card, int dropIndex) {
    // A local of the coroutine, so it lasts across the awaits until the coroutine ends.
    auto block = TapBlocker::Block("SentenceAdjectiveCore1.Answer");
    if (state->finish.stopVoice) state->workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    // The card has found its slot and must not be picked up again.
    card->SetCanDrag(false);
    if (state->finish.cardHop) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    Platform::SpriteRenderer* picture = PictureOfBlank(*state, dropIndex);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    // Must come before JumpTexts, which reads this entry for the blank just filled.
    state->correctTextCards[static_cast<size_t>(dropIndex)] = card;
    // The raw controller pointer cannot tell whether the screen is gone; this reference can be
    // tested after each await.
    const Platform::Ref<Platform::Component> alive(controller);

    // With several sentences, each is read as soon as its blank is filled. JumpTexts runs after a
    // single drop here, so such a sentence may hold one blank only.
    if (state->task.sentences.size() > 1) {
        const int s = state->task.SentenceOfBlank(dropIndex);
        auto reading = SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync(JumpTexts(*state, s), state->workVoicePlayer.get(),
                                                  state->task.sentences[static_cast<size_t>(s)].voiceFileName);
        // With blanks 0 and 1, a first drop on 1 leaves 0 open, so the reading is handed over and
        // this coroutine ends, releasing its block. The later drop on 0 leaves none and waits for
        // its reading below.
        if (state->correctIndices.Remove(dropIndex)) {
            // The child may drag the other card while this sentence is read.
            SentenceLevel5ExtensionMethods::ForgetHolding(state, std::move(reading));
            co_return;
        }
        co_await std::move(reading);
        if (!alive) co_return;
        co_await WorkMixConst::DelayCorrectSeconds(controller);
        if (!alive) co_return;
        co_await state->workMixScene->Answer();
        co_return;
    }

    // A single sentence is not read in parts: while a blank is open, the drop ends here.
    if (state->correctIndices.Remove(dropIndex)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(controller);
    if (!alive) co_return;
    // Without a reading, the scene gets its answer right after the pause.
    if (!state->finish.read) {
        co_await state->workMixScene->Answer();
        co_return;
    }
    // No blank is open any more, so JumpTexts finds a card for each of them.
    co_await SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync(JumpTexts(*state, 0), state->workVoicePlayer.get(), state->task.sentences[0].voiceFileName);
    if (!alive) co_return;
    // The single sentence has one picture, so the last drop's picture is the right one whichever
    // blank was filled last.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(controller);
    if (!alive) co_return;
    co_await state->workMixScene->Answer();
}

}  // namespace

// Null before setup. The pointer leads into the state, so it must not be kept beyond the next
// setup or the controller's life.
const Task* SentenceAdjectiveCore1Controller::ShownTask() const { return m_state ? &m_state->task : nullptr; }

std::vector<DraggableTextCard*> SentenceAdjectiveCore1Controller::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

// In blank order; still empty while setup is waiting for the pictures.
std::vector<DropComponent*> SentenceAdjectiveCore1Controller::Slots() const {
    std::vector<DropComponent*> out;
    if (m_state)
        for (SentenceDropComponent* slot : m_state->slots) out.push_back(slot->Drop());
    return out;
}

std::vector<Platform::SpriteRenderer*> SentenceAdjectiveCore1Controller::Pictures() const {
    return m_state ? m_state->pictures : std::vector<Platform::SpriteRenderer*>{};
}

// An index out of range gives an empty list, as does a screen not yet set up.
std::vector<Platform::TextMesh*> SentenceAdjectiveCore1Controller::SentenceTexts(int s) const {
    if (!m_state || s < 0 || static_cast<size_t>(s) >= m_state->sentenceTexts.size()) return {};
    return m_state->sentenceTexts[static_cast<size_t>(s)];
}

// The setup data is taken by reference and its row is read again after the pictures have loaded,
// so the caller must keep it alive until this task is done.
Platform::Task<> SentenceAdjectiveCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto state = std::make_shared<State>();
    // The local pointer keeps this state for the rest of the setup, even if the member is given
    // another one during the wait.
    m_state = state;
    const WorkRow& row = setupData.Row();
    state->workMixScene = setupData.WorkMixScene();
    state->workVoicePlayer = WorkVoicePlayer::Create(this, state->workMixScene);
    // Filled by position, so the order here must follow the fields of Finish.
    state->finish = Finish{row.Bool("stop_voice"), row.Bool("card_hop"), row.Bool("read_sentence")};
    state->task = DrawTask(setupData);
    const Task& task = state->task;

    const std::vector<std::string>& correctWords = task.correctWords;
    // For the words "ab" and "abcd" both placeholders show "abcd", which makes both slots equally
    // wide.
    const std::string maxWord = Sorvel::StringExtensionMethods::MaxByLength(correctWords);
    // A shuffled copy: correctWords itself must stay in blank order, as slots and placeholders are
    // matched to it by index.
    const std::vector<std::string> choiceWords = Sorvel::EnumerableExtensionMethods::ShuffleSafe(correctWords);
    state->cards = CloneExtensionMethods::Clone(m_textCardSource.Get(), correctWords);
    // Sized now, so that AnswerAsync can write by blank in whatever order the drops come.
    state->correctTextCards.assign(correctWords.size(), nullptr);
    state->correctIndices = CorrectIndices::Create(correctWords);

    std::vector<SpritePath> paths(task.picturePaths.begin(), task.picturePaths.end());
    const auto sprites = co_await SpritePathExtensionMethods::LoadSpritesAsync(paths, this);
    state->pictures = CloneExtensionMethods::Clone(m_spriteRendererSource.Get(), static_cast<int>(sprites.size()));
    SpriteRendererExtensionMethods::SetSpriteAndScale(state->pictures, sprites);
    // Must precede LayOutSentences, which places sentences by where the pictures stand.
    PlacePictures(state->pictures, m_spriteRendererSource->GetNode()->LocalPosition(), m_pictureSpacing, m_pairPictureScale);

    // Every placeholder shows the longer word, so neither blank tells which word is its own.
    std::vector<Platform::TextMesh*> placeholders(correctWords.size(), nullptr);
    for (const Sentence& sentence : task.sentences) {
        std::vector<Platform::TextMesh*> texts;
        for (const Piece& piece : Task::Pieces(sentence)) {
            Platform::TextMesh* text = CloneExtensionMethods::Clone(m_textSource.Get(), 1).front();
            text->SetText(piece.blank < 0 ? piece.text : maxWord);
            if (piece.blank >= 0) {
                HideText(text);
                // Stored by blank, not by reading order. The checked task has each blank exactly
                // once, so no entry stays null.
                placeholders[static_cast<size_t>(piece.blank)] = text;
            }
            texts.push_back(text);
        }
        state->sentenceTexts.push_back(std::move(texts));
    }
    LayOutSentences(task, state->sentenceTexts, state->pictures, m_textSource->GetNode()->LocalPosition(), row.Float("text_gap"), m_lineSpacing, m_sentenceHalfWidth,
                    row.Bool("align_lines"));

    state->slots = CloneExtensionMethods::Clone(m_dropSource.Get(), static_cast<int>(correctWords.size()));
    // Comes after the layout, because the slot takes its place and width from the placeholder.
    for (size_t i = 0; i < state->slots.size(); ++i) FitSlot(state->slots[i], placeholders[i]);

    std::vector<DropComponent*> drops;
    for (SentenceDropComponent* slot : state->slots) drops.push_back(slot->Drop());
    SentenceAdjectiveCore1Controller* self = this;
    // Left empty, it leaves the card's own reading in force; the function that does nothing
    // silences it.
    std::function<void(int)> onPlayVoice;
    // Without a voice of its own a picked-up card reads its kana, when it is one.
    if (!row.Bool("kana_voice")) onPlayVoice = [](int) {};
    // A right drop starts AnswerAsync, a wrong one only shakes the picture of the blank it fell
    // on. Both callbacks hold the state. Taking the first placeholder needs at least one blank,
    // which Fault has made sure of.
    DraggableTextCardExtensionMethods::Setup(
        state->cards, drops, correctWords, choiceWords,
        [self, state](int, DraggableTextCard* card, int dropIndex) { return AnswerAsync(self, state, card, dropIndex); },
        [state](int dropIndex) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(PictureOfBlank(*state, dropIndex)); }, onPlayVoice,
        {placeholders.front()});
    // The row chooses a column or the shared alignment; both read the same gap.
    if (row.Bool("cards_in_column")) {
        StackCards(state->cards, row.Float("card_gap"));
    } else {
        DraggableTextCardExtensionMethods::Align(state->cards, row.Float("card_gap"));
    }
    // Runs last for the cards, once they have their words and places.
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);
    setupData.SetRowTitle({});
}

}  // namespace MyProject::DragWord
