/*
 * Runs five rock-paper-scissors works on shared hand and task tables. A controller's SetupAsync
 * loads the tables, draws what to ask, fills a context and wires the buttons; taps then run an
 * answer coroutine that works from that context. Works 2 to 4 differ in setup but share
 * ChoiceContext and AnswerChoiceAsync, while work 1 waits until the hands have been tapped and
 * work 5 asks for the result word instead of a hand. Hands are passed about as pointers into the
 * loaded table, so the context keeps the table for as long as taps can arrive.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Janken/JankenControllers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Master/ThinkingJankenMaster/Master/Generated/Scripts/Runtime/WorkJanken1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BehaviourExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Janken1Controller, Janken1Controller);
PLATFORM_REGISTER_COMPONENT(Janken2Controller, Janken2Controller);
PLATFORM_REGISTER_COMPONENT(Janken3Controller, Janken3Controller);
PLATFORM_REGISTER_COMPONENT(Janken4Controller, Janken4Controller);
PLATFORM_REGISTER_COMPONENT(Janken5Controller, Janken5Controller);

using Hands = std::vector<const JankenTypeMaster*>;
using Buttons = std::vector<SpriteButtonWithCheckmark*>;

namespace Janken {

// The rows are addresses of elements in the table object, so the object must outlive them;
// HandTable carries the two together for that. CheckHands runs before the addresses are gathered.
HandTable LoadHands(const std::string& table) {
    HandTable hands{JankenTypeMaster::LoadTableObject(table), {}};
    if (!hands.object) throw Platform::InvalidOperationException(table + ": no hand table");
    CheckHands(table, hands.object->All());
    for (const JankenTypeMaster& row : hands.object->All()) hands.rows.push_back(&row);
    return hands;
}

// NONE counts as no result here, although DrawAsked accepts it for work 2, which asks for a hand
// alone.
void CheckResults(const std::string& where, const std::vector<JankenResultType>& results) {
    if (results.empty()) throw Platform::InvalidOperationException(where + ": no result");
    for (JankenResultType r : results)
        if (r != JankenResultType::WIN && r != JankenResultType::LOSE && r != JankenResultType::DRAW)
            throw Platform::InvalidOperationException(where + ": " + std::to_string(static_cast<int>(r)) + " is no result");
}

// Works 4 and 5 pass needsResults, since they draw straight from the row's results. Work 3 does
// not, because it maps the values itself and fills in an empty list. The row is returned by value,
// as the table object is local to this function.
WorkJanken1Master LoadTask(const std::string& table, int taskId, bool needsResults) {
    const auto object = WorkJanken1Master::LoadTableObject(table);
    if (!object) throw Platform::InvalidOperationException(table + ": no task table");
    const WorkJanken1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(object->All(), taskId);
    const std::string where = table + " task " + std::to_string(taskId);
    if (!row) throw Platform::InvalidOperationException(where + ": no row");
    if (needsResults) CheckResults(where, row->JankenResultTypes());
    return *row;
}

// The result is read from the side of `row`: WIN gives the hand named by its WinJankenType, LOSE
// the one by its LoseJankenType, and DRAW a hand of the same type. If rock's row names scissors as
// WinJankenType, rock with WIN returns scissors. NONE throws, so callers must settle on a real
// result first.
const JankenTypeMaster& Opponent(const Hands& hands, const JankenTypeMaster& row, JankenResultType result) {
    auto type = [&]() -> JankenType {
        switch (result) {
            case JankenResultType::WIN: return row.WinJankenType();
            case JankenResultType::LOSE: return row.LoseJankenType();
            case JankenResultType::DRAW: return row.GetJankenType();
            default: throw Platform::ArgumentOutOfRangeException("jankenResultType: " + std::to_string(static_cast<int>(result)) + " is no result");
        }
    }();
    for (const JankenTypeMaster* hand : hands)
        if (hand->GetJankenType() == type) return *hand;
    throw Platform::InvalidOperationException("no hand " + std::to_string(static_cast<int>(type)) + " in the table");
}

}  // namespace Janken

namespace {

// The type is picked from the full list of hand types and not from the table, so a table that
// lacks the picked type ends in the exception.
const JankenTypeMaster& DrawHand(const Hands& hands) {
    const JankenType type = SelectColor::UsedJankenTypes::Get(JankenTypeExtensionMethods::All);
    for (const JankenTypeMaster* hand : hands)
        if (hand->GetJankenType() == type) return *hand;
    throw Platform::InvalidOperationException("no hand " + std::to_string(static_cast<int>(type)) + " in the table");
}

// The result a task asks and its hand, drawn again while this work scene has asked that pair: the hand
// picker alone would ask a hand twice once its three are used, and across a turn of its pool.
struct Asked {
    JankenResultType result = JankenResultType::NONE;
    const JankenTypeMaster* hand = nullptr;
};

// Once every pair is asked, a redraw passes by the pair the last task asked.
Asked DrawAsked(const Hands& hands, const std::vector<JankenResultType>& results) {
    // The key joins both enum values: hand 2 with result 1 reads "janken:2/1". The same hand with
    // another result is therefore a new question. Work 2 passes NONE throughout, so there the key
    // changes with the hand alone.
    const auto question = [](const Asked& asked) {
        return "janken:" + std::to_string(static_cast<int>(asked.hand->GetJankenType())) + "/" + std::to_string(static_cast<int>(asked.result));
    };
    return AskedInScene::DrawNew(
        [&] {
            // Result and hand are both drawn inside the callback, so a redraw can change either.
            // The results list must not be empty.
            const JankenResultType result = Sorvel::EnumerableExtensionMethods::ElementAtRandom(results);
            return Asked{result, &DrawHand(hands)};
        },
        question, question);
}

SpriteButtonWithCheckmarkExtensionMethods::Names NamesOf(const Hands& hands) {
    // The in_place tag makes the optional hold an empty list from the start, which the arrow
    // access below needs. Names keep the order of the hands, so they match the sprites by index.
    SpriteButtonWithCheckmarkExtensionMethods::Names names(std::in_place);
    for (const JankenTypeMaster* hand : hands) names->push_back(hand->Name());
    return names;
}

// What works 2 to 4 hold for their answers.
struct ChoiceContext {
    // Keeps the rows alive that `shown` and `right` point to.
    Janken::HandTable table;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Screen order. A button's index is an index into this list, so it must not change once the
    // buttons are set up.
    Hands shown;
    // Compared by address with the tapped hand, so it has to point into the same table as `shown`.
    const JankenTypeMaster* right = nullptr;
    Buttons buttons;
};

// The shared answer of works 2 to 4. The tap is marked and sounded at once, then the tapped hand
// is named, and only after that is a miss reported or the right answer carried on to the scene.
// The context is taken by value, so its table and lists last over the awaits even if the buttons
// that held it are gone.
Platform::Task<> AnswerChoiceAsync(const Platform::Component* owner, std::shared_ptr<ChoiceContext> context, int index,
                                   SpriteButtonWithCheckmark* button) {
    // Lives in the coroutine frame, so it is held across the awaits and released on whichever
    // return is taken.
    auto block = TapBlocker::Block("Janken.Answer");
    const JankenTypeMaster* tapped = context->shown.at(static_cast<size_t>(index));
    const bool isCorrect = tapped == context->right;
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, context->buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    // The child may leave the work while the hand is named: the task, its buttons and the host go.
    const Platform::Ref<const Platform::Component> ownerAlive(owner), buttonAlive(button);
    // Has to be asked after each await before owner, button or scene is used again. The shared
    // context keeps its own data alive, but the scene and button pointers in it own nothing.
    const auto gone = [&] { return !ownerAlive.Get() || !buttonAlive.Get(); };
    co_await context->voicePlayer->PlayAsync(*tapped);
    if (gone()) co_return;
    // A miss leaves the context as it was, so the child can tap again and `right` still holds.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await context->voicePlayer->Task();
    if (gone()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (gone()) co_return;
    co_await context->scene->Answer();
}

// Buttons for the hands in screen order, labelled, pictured, flipped for a left hand and wired to the
// shared answer.
void SetupChoices(JankenControllerBase* self, const WorkMixPatternSetupData& setupData, const std::shared_ptr<ChoiceContext>& context) {
    // Needs `shown` and `buttons` filled, with the same length and order. The handler shares
    // ownership of the context, which keeps it alive after SetupAsync returns; the context holds
    // the buttons as plain pointers, so the two do not own each other in a circle.
    SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [self, context](int index, SpriteButtonWithCheckmark* button) {
        return AnswerChoiceAsync(self, context, index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(context->buttons, NamesOf(context->shown),
                                                     JankenTypeMasterExtensionMethods::GetSprites(context->shown, self->m_jankenSpriteSetting),
                                                     std::move(onClick));
    SpriteButtonWithCheckmarkExtensionMethods::SetFlipX(context->buttons, setupData.IsLeftHanded());
}

// Fills only the scene and the voice player. The caller must still set the table, the right hand,
// the shown hands and the buttons before SetupChoices.
std::shared_ptr<ChoiceContext> NewContext(JankenControllerBase* self, const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<ChoiceContext>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(self, context->scene);
    return context;
}

}  // namespace

// --- work 1 ---------------------------------------------------------------------------------------------------

struct Janken1Controller::Context {
    Janken::HandTable table;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    Hands shown;
    Buttons buttons;
    // Indices into `shown` still to be tapped. Optional because it can only be made once the
    // number of hands is known.
    std::optional<CorrectIndices> untouched;
};

Platform::Task<> Janken1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->table = Janken::LoadHands(setupData.Row().TablePath("hands"));
    context->shown = context->table.rows;
    // Task 2 mixes the hands while other tasks keep the table's order. This comes before the
    // names, sprites and buttons are made, as all of them follow the order of `shown`.
    if (setupData.TaskId() == 2) context->shown = Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafe(context->shown);
    const int count = static_cast<int>(context->shown.size());
    context->untouched = CorrectIndices::Create(count);
    context->buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), count, m_layoutSpacing);
    SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this, context](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(context, index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(context->buttons, NamesOf(context->shown),
                                                     JankenTypeMasterExtensionMethods::GetSprites(context->shown, m_jankenSpriteSetting), std::move(onClick));
    SpriteButtonWithCheckmarkExtensionMethods::SetFlipX(context->buttons, setupData.IsLeftHanded());
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);
    setupData.SetRowTitle({});
    co_return;
}

// No tap is wrong in this work: each one is marked correct and its hand named. The task is
// answered once no index is left in `untouched`, so with three hands the first two leave early and
// the last goes on to the scene.
Platform::Task<> Janken1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("Janken1.Answer");
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, context->buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Tested after each await, since leaving the work can destroy the controller while a voice
    // plays.
    const Platform::Ref<Janken1Controller> self(this);
    co_await context->voicePlayer->PlayAsync(*context->shown.at(static_cast<size_t>(index)));
    if (!self.Get()) co_return;
    // Taken off only after the hand has been named, so a tap cut short by leaving the work does
    // not count.
    context->untouched->Remove(index);
    if (context->untouched->IsNotEmpty()) co_return;
    co_await context->voicePlayer->Task();
    if (!self.Get()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await context->scene->Answer();
}

// --- work 2 ---------------------------------------------------------------------------------------------------

Platform::Task<> Janken2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = NewContext(this, setupData);
    context->table = Janken::LoadHands(setupData.Row().TablePath("hands"));
    const Hands& hands = context->table.rows;
    // The hand alone is asked: each of the three once before one comes again.
    context->right = DrawAsked(hands, {JankenResultType::NONE}).hand;
    // Shuffles pointers, not rows, so `right` still matches one entry of `shown` by address.
    context->shown = Sorvel::EnumerableExtensionMethods::ShuffleSafe(hands);
    context->buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(context->shown.size()), m_layoutSpacing);
    SetupChoices(this, setupData, context);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);
    setupData.SetRowTitle({{"hand", context->right->Name(), context->right->VoiceFileName()}});
    co_return;
}

// --- work 3 ---------------------------------------------------------------------------------------------------

Platform::Task<> Janken3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = NewContext(this, setupData);
    context->table = Janken::LoadHands(setupData.Row().TablePath("hands"));
    const Hands& hands = context->table.rows;
    // The results may be empty or hold other values here, because the loop below turns them into
    // WIN or LOSE.
    const WorkJanken1Master task = Janken::LoadTask(setupData.Row().TablePath("tasks"), setupData.TaskId(), false);
    // Every result but a win asks for the loser.
    std::vector<JankenResultType> results;
    // WIN, DRAW, LOSE becomes WIN, LOSE, LOSE. Repeats are kept, so LOSE then fills two of the
    // three places the draw picks from.
    for (JankenResultType result : task.JankenResultTypes()) results.push_back(result == JankenResultType::WIN ? result : JankenResultType::LOSE);
    if (results.empty()) results.push_back(JankenResultType::LOSE);
    const Asked drawn = DrawAsked(hands, results);
    const bool isWin = drawn.result == JankenResultType::WIN;
    const JankenTypeMaster& asked = *drawn.hand;
    context->right = &asked;
    // Two hands are shown, the drawn one and the one it beats or loses to. When the loser is
    // asked, the drawn hand is the loser, so the right answer is the drawn hand in both cases.
    context->shown = {&asked, &Janken::Opponent(hands, asked, isWin ? JankenResultType::WIN : JankenResultType::LOSE)};
    // Without this the right hand would be the first button in every task.
    Sorvel::EnumerableExtensionMethods::Shuffle(context->shown);
    context->buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(context->shown.size()), m_layoutSpacing);
    SetupChoices(this, setupData, context);
    TweenSequenceInExtensionMethods::TweenSequenceIn(SpriteButtonWithCheckmarkExtensionMethods::GetSpriteRenderers(context->buttons));
    setupData.SetRowTitle(isWin ? "win" : "lose", {});
    co_return;
}

// --- work 4 ---------------------------------------------------------------------------------------------------

Platform::Task<> Janken4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = NewContext(this, setupData);
    context->table = Janken::LoadHands(setupData.Row().TablePath("hands"));
    const Hands& hands = context->table.rows;
    const WorkJanken1Master task = Janken::LoadTask(setupData.Row().TablePath("tasks"), setupData.TaskId(), true);
    const Asked drawn = DrawAsked(hands, task.JankenResultTypes());
    const JankenResultType result = drawn.result;
    const JankenTypeMaster& asked = *drawn.hand;
    // The opponent is worked out from the answer, not the other way round: the drawn hand is what
    // the child must find, and the opponent is the hand against which it gives the asked result.
    // For LOSE that is the hand the answer loses to.
    const JankenTypeMaster& opponent = Janken::Opponent(hands, asked, result);
    context->right = &asked;
    context->shown = Sorvel::EnumerableExtensionMethods::ShuffleSafe(hands);
    const int count = static_cast<int>(context->shown.size());
    // The layout depends on the number of hands, so it is awaited before the buttons are made. A
    // null layout throws, as the positions are read from it next.
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, ColumnRowData(m_maxColumn, m_maxRow));
    if (!layout) throw Platform::InvalidOperationException("janken: no layout for " + std::to_string(count) + " hands");
    context->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count,
                                                                                 layout->GetLocalPositions(glm::vec2(m_layoutSpacing)));
    SetupChoices(this, setupData, context);

    SpriteButtonWithCheckmark* opponentButton = m_opponentSpriteButton.Get();
    if (!opponentButton) throw Platform::InvalidOperationException("janken: the template has no opponent");
    // Points at the table row that the context keeps, not at a copy, so the handler below can hold
    // a plain pointer.
    const JankenTypeMaster* opponentRow = &opponent;
    // The opponent's handler does not keep the player alive. The choice buttons' handlers do,
    // through the context; once that is gone, a tap on the opponent plays the text tween without a
    // voice.
    std::weak_ptr<WorkVoicePlayer> voice = context->voicePlayer;
    opponentButton->Setup(opponent.Name(), m_jankenSpriteSetting.GetSprite(opponent), [voice, opponentRow, opponentButton] {
        if (auto player = voice.lock()) player->Play(*opponentRow);
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(opponentButton);
    });
    opponentButton->SetFlipX(setupData.IsLeftHanded());
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);

    // "draw" is the fallback, but LoadTask has let through only the three real results, so it is
    // reached for DRAW alone.
    const char* titleCase = result == JankenResultType::LOSE ? "lose" : result == JankenResultType::WIN ? "win" : "draw";
    setupData.SetRowTitle(titleCase, {{"hand", opponent.Name(), opponent.VoiceFileName()}});
}

// --- work 5 ---------------------------------------------------------------------------------------------------

struct Janken5Controller::Context {
    Janken::HandTable table;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // One word button is made per entry in this order, so a button's index finds its word here.
    std::vector<JankenResultType> words;
    JankenResultType right = JankenResultType::NONE;
    Buttons hands;
    std::vector<ClickableCharacterText*> wordButtons;
};

// Turns work 4 around: both hands are on screen and the child picks the word for the result. The
// hand buttons only say their names, while the word buttons lead to AnswerAsync.
Platform::Task<> Janken5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->table = Janken::LoadHands(setupData.Row().TablePath("hands"));
    const Hands& hands = context->table.rows;
    const WorkJanken1Master task = Janken::LoadTask(setupData.Row().TablePath("tasks"), setupData.TaskId(), true);
    context->words = task.JankenResultTypes();
    const Asked drawn = DrawAsked(hands, context->words);
    context->right = drawn.result;
    const JankenTypeMaster& first = *drawn.hand;
    // Chosen so that the first hand gets the drawn result against the second. For DRAW both have
    // the same type, so the two buttons show the same hand.
    const JankenTypeMaster& second = Janken::Opponent(hands, first, context->right);

    // Loads the voices of the words before the buttons are wired, since AnswerAsync plays the
    // tapped word by its file name.
    co_await VoicePlayer::LoadAsync(this, JankenResultTypeExtensionMethods::GetVoiceFileNames(context->words));

    for (const auto& ref : m_spriteButtons)
        if (auto* button = ref.Get()) context->hands.push_back(button);
    // Unset references are skipped above, so the count is checked on what is left. The loop below
    // indexes the buttons by the pair and needs exactly two.
    if (context->hands.size() != 2) throw Platform::InvalidOperationException("janken: the template needs two hand buttons");
    // Not shuffled: the result is told from the first hand's side, so its row must go to the first
    // button.
    const Hands pair{&first, &second};
    // Hand buttons hold the context weakly and do nothing once it is gone. The word buttons'
    // handlers own it, so it lives as long as they do.
    std::weak_ptr<Context> weak = context;
    for (size_t i = 0; i < pair.size(); ++i) {
        SpriteButtonWithCheckmark* button = context->hands[i];
        const JankenTypeMaster* row = pair[i];
        button->Setup(row->Name(), m_jankenSpriteSetting.GetSprite(*row), [weak, button, row] {
            auto self = weak.lock();
            if (!self) return;
            self->voicePlayer->Play(*row);
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, self->hands);
        });
    }
    SpriteButtonWithCheckmarkExtensionMethods::SetFlipX(context->hands, setupData.IsLeftHanded());

    context->wordButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(context->words.size()), m_layoutSpacing);
    for (size_t i = 0; i < context->words.size(); ++i) {
        ClickableCharacterText* button = context->wordButtons[i];
        const int index = static_cast<int>(i);
        // The click handler cannot wait for a coroutine, so the answer is started and let go; the
        // captured context keeps its data alive until it ends.
        button->Setup(JankenResultTypeExtensionMethods::GetName(context->words[i]), [this, context, index] { AnswerAsync(context, index).Forget(); });
        SetColorComponentExtensionMethods::SetColor2(button, JankenResultTypeExtensionMethods::GetColor(context->words[i]));
    }

    // Sets the look before the answer: question on, result hidden but already holding its word.
    // AnswerAsync swaps the two on the right word, so both steps must stay in line.
    if (auto* question = m_questionText.Get()) question->GetNode()->SetActive(true);
    if (auto* result = m_resultText.Get()) {
        result->SetText(JankenResultTypeExtensionMethods::GetName(context->right));
        result->GetNode()->SetActive(false);
    }
    // WIN and LOSE share one set of texts and DRAW has the other, so one set is enabled and the
    // other disabled.
    const bool isWinLose = context->right == JankenResultType::WIN || context->right == JankenResultType::LOSE;
    for (const auto& ref : m_winLoseTexts)
        if (auto* text = ref.Get()) text->SetEnabled(isWinLose);
    for (const auto& ref : m_drawTexts)
        if (auto* text = ref.Get()) text->SetEnabled(!isWinLose);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->wordButtons);
    setupData.SetRowTitle({});
}

// The tapped word is sounded and spoken before it is marked on screen. A wrong word marks its
// button and both hands as incorrect and reports a miss, leaving the question up for another try;
// a right one shows the result and goes on to the scene.
Platform::Task<> Janken5Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("Janken5.Answer");
    const JankenResultType word = context->words.at(static_cast<size_t>(index));
    const bool isCorrect = word == context->right;
    SeTypeExtensionMethods::Play(isCorrect);
    const Platform::Ref<Janken5Controller> self(this);
    co_await context->voicePlayer->PlayAsync(JankenResultTypeExtensionMethods::GetVoiceFileName(word));
    // Members and buttons are used again from here on, so the controller must still exist after
    // the voice.
    if (!self.Get()) co_return;
    ClickableCharacterText* button = context->wordButtons.at(static_cast<size_t>(index));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->hands, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    if (auto* question = m_questionText.Get()) question->GetNode()->SetActive(false);
    if (auto* result = m_resultText.Get()) {
        // SetupAsync left this node inactive, so it is switched on before the scale and colour
        // effects start on it.
        result->GetNode()->SetActive(true);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(result);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(result);
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await context->voicePlayer->Task();
    // The checkmark and result are already showing by now; leaving the work during the voice or
    // the delay ends the coroutine without calling Answer.
    if (!self.Get()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await context->scene->Answer();
}

}  // namespace MyProject
