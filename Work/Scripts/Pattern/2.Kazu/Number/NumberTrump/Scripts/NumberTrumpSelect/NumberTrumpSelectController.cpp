/*
 * Runs one card-choice task: checks the task table, draws three numbers and the right one by the
 * row's rule, lays out the cards and answers the taps. SetupAsync puts the draw, the buttons and
 * the voice player in one shared Screen, and the choice buttons' handler passes it to AnswerAsync
 * with the tapped index. That index ties the parts together: a choice number, its sprite and its
 * button must keep the same position. A wrong tap reports a miss to the scene, while the right one
 * waits for a delay and then reports the answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrump/Scripts/NumberTrumpSelect/NumberTrumpSelectController.h"
#include <algorithm>
#include <functional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrump1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpSeries.h"

namespace MyProject::NumberTrumpSelect {

PLATFORM_REGISTER_COMPONENT(NumberTrumpSelectController, NumberTrumpSelectController);

namespace {
constexpr int kChoiceCount = 3;

// The three tests overlap: "larger" passes all of them, "largest" only PicksExtreme, "same" only
// HasSample and "named" none. DrawNumbers, Check and SetupAsync branch on these answers, so a new
// rule has to be placed in each test.
bool ComparesToSample(const std::string& rule) { return rule == "larger"; }
bool PicksExtreme(const std::string& rule) { return rule == "largest" || rule == "larger"; }
bool HasSample(const std::string& rule) { return rule == "same" || rule == "larger"; }
}  // namespace

// State of one task, shared by SetupAsync and the tap handler. draw.choices[i] is the number on
// buttons[i]; the button and scene pointers are plain and own nothing.
struct NumberTrumpSelectController::Screen {
    Draw draw;
    std::vector<SetSpriteComponent*> buttons;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    IWorkMixScene* scene = nullptr;
};

NumberTrumpSelectController::Draw NumberTrumpSelectController::DrawNumbers(const std::string& rule, const WorkNumberTrump1Master& row) {
    Draw draw;
    // For the extreme rules the three cards come first and the right one follows from them: 4, 7
    // and 9 give 9 when IsLarge is set and 4 when it is not.
    if (PicksExtreme(rule)) {
        draw.choices = UsedValuesStatic::GetMultiple(row.Numbers(), kChoiceCount);
        draw.right = Sorvel::EnumerableExtensionMethods::MaxOrMin(draw.choices, row.IsLarge());
    } else {
        // For "named" and "same" the right number is drawn first and then handed to the picker, so
        // that it is among the three choices.
        draw.right = UsedValuesStatic::Get(row.Numbers());
        draw.choices = Sorvel::EnumerableExtensionMethods::RandomElements2(row.Numbers(), draw.right, kChoiceCount);
    }
    // With choices 4, 8 and 9, IsLarge and "larger", right is 9 and the sample 8: only 9 lies
    // above it. When IsLarge is false, right is 4 and the sample 5. For "same" the sample is the
    // right number itself.
    draw.hasSample = HasSample(rule);
    // Exactly one choice is beyond the sample; a choice equal to it is wrong.
    if (draw.hasSample) draw.sample = ComparesToSample(rule) ? draw.right + (row.IsLarge() ? -1 : 1) : draw.right;
    return draw;
}

void NumberTrumpSelectController::Check(const std::string& path, const std::string& rule, std::span<const WorkNumberTrump1Master> rows,
                                        const NumberTrumpCards::Cards& cards) {
    for (const WorkNumberTrump1Master& row : rows) {
        const std::string where = NumberTrumpSeries::Where(path, row.TaskId());
        NumberTrumpSeries::RequireDistinct(where, row.Numbers(), kChoiceCount);
        // The suit is picked at random only later, in SetupAsync, so a number has to exist in
        // every suit for the draw to be playable.
        NumberTrumpSeries::RequireEverySuit(where, cards, row.Numbers());
        // Only "larger" can show a number that is not in the row; for "same" the sample is one of
        // the numbers checked above.
        if (!ComparesToSample(rule)) continue;
        // Any number but the two lowest (or highest) can be the right one; its neighbour is the sample.
        const std::vector<int> sorted = NumberTrumpSeries::Sorted(row.Numbers(), row.IsLarge());
        std::vector<int> samples;
        // Adding to i keeps the unsigned size from being subtracted from. For 2, 4, 6, 8 with
        // IsLarge the order is 8, 6, 4, 2, so i takes 0 and 1 and the samples to check are 7 and
        // 5, neither of them in the row.
        for (size_t i = 0; i + kChoiceCount - 1 < sorted.size(); ++i) samples.push_back(sorted[i] + (row.IsLarge() ? -1 : 1));
        NumberTrumpSeries::RequireEverySuit(where + "the sample, ", cards, samples);
    }
}

Platform::Task<> NumberTrumpSelectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    // The rule comes from the work's row, not from the task table, so the lambda adds it to the
    // arguments that the load hands to Check.
    const std::string rule = setup.Row().String("rule");
    const auto& table = NumberTrumpSeries::Load<WorkNumberTrump1Master>(
        setup, [&rule](const std::string& path, std::span<const WorkNumberTrump1Master> rows, const NumberTrumpCards::Cards& cards) { Check(path, rule, rows, cards); });
    const WorkNumberTrump1Master& row = NumberTrumpSeries::TaskRow(table, setup);

    auto screen = std::make_shared<Screen>();
    screen->scene = setup.WorkMixScene();
    screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
    // A row's few numbers give the same three cards again; the mission asks each set once.
    screen->draw = AskedInScene::DrawNew([&] { return DrawNumbers(rule, row); }, [&](const Draw& d) {
        // Sorting a copy makes the key ignore the order of the cards while the draw keeps its own.
        // Choices 9, 4, 7 with "larger" and IsLarge give "trump:larger:large:9:8,4,7,9"; without a
        // sample the 8 would be 0.
        std::vector<int> choices = d.choices;
        std::sort(choices.begin(), choices.end());
        std::string question = "trump:" + rule + (row.IsLarge() ? ":large" : ":small") + ":" + std::to_string(d.right) + ":" + std::to_string(d.sample);
        for (int n : choices) question += "," + std::to_string(n);
        return question;
    });
    const Draw& draw = screen->draw;

    // With a sample, front is its suit and back the suit of the choices. Without one there is a
    // single suit, and back still finds it.
    const std::vector<TrumpType> suits = NumberTrumpSeries::PickSuits(draw.hasSample ? 2 : 1);
    const TrumpType choiceSuit = suits.back();
    const NumberTrumpCards::Cards cards = NumberTrumpCards::Load(setup);
    const NumberTrumpCards::Cards choiceCards = NumberTrumpSeries::SuitCards(cards, choiceSuit, draw.choices);
    // Stays empty without a sample, so sampleSprites.at(0) and sampleCards.at(0) below may be read
    // only when hasSample is set.
    NumberTrumpCards::Cards sampleCards;
    if (draw.hasSample) sampleCards = NumberTrumpSeries::SuitCards(cards, suits.front(), std::vector<int>{draw.sample});

    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(kChoiceCount, ColumnRowData(m_maxColumn, m_maxRow));
    screen->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_trumpButtonSource.Get(), layout->GetLocalPositions(m_layoutSpacing));
    auto choicePictures = NumberTrumpCards::LoadSpritesAsync(choiceCards, this);
    auto samplePictures = NumberTrumpCards::LoadSpritesAsync(sampleCards, this);
    const auto choiceSprites = co_await std::move(choicePictures);
    const auto sampleSprites = co_await std::move(samplePictures);

    // The sample's handler gets a weak hold, so this button does not keep the voice player alive;
    // a tap after the player is gone does nothing.
    std::weak_ptr<WorkVoicePlayer> voice = screen->voicePlayer;
    if (SetSpriteComponent* sample = m_sampleTrumpButton.Get()) {
        // The sample card and its base are scene objects rather than clones, so they are switched
        // on or off explicitly for each task.
        sample->GetNode()->SetActive(draw.hasSample);
        if (draw.hasSample) {
            sample->Apply(sampleSprites.at(0));
            const int number = draw.sample;
            ButtonEventExtensionMethods::SetOnClick2(sample, [voice, number] {
                if (auto player = voice.lock()) player->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            });
        }
    }
    if (SetColorComponent* base = m_bottomBase.Get()) {
        base->GetNode()->SetActive(draw.hasSample);
        if (draw.hasSample) base->Apply(sampleCards.at(0)->Color());
    }
    // Sprites were loaded in the order of draw.choices, and the same index reaches AnswerAsync
    // through the handler below.
    for (size_t i = 0; i < screen->buttons.size(); ++i) screen->buttons[i]->Apply(choiceSprites.at(i));
    // The taps hold the task's state once SetupAsync has returned.
    ButtonEventExtensionMethods::SetOnClick2(screen->buttons, std::function<void(int)>([this, screen](int i) {
                                                 AnswerAsync(screen, static_cast<size_t>(i)).Forget();
                                             }));
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->buttons);

    // The title case follows IsLarge for every rule, but only "named" fills in a number, with both
    // its text and its voice file.
    const char* titleCase = row.IsLarge() ? "large" : "small";
    if (rule == "named")
        setup.SetRowTitle(titleCase, {{"number", std::to_string(draw.right), VoiceUtils::GetVoiceFileName(draw.right)}});
    else
        setup.SetRowTitle(titleCase, {});
}

Platform::Task<> NumberTrumpSelectController::AnswerAsync(std::shared_ptr<Screen> screen, size_t index) {
    // Lives until the coroutine ends: a wrong tap gives it up at co_return, the right one keeps it
    // through the delay and the scene's Answer.
    auto block = TapBlocker::Block("NumberTrumpSelect.Answer");
    const int tapped = screen->draw.choices.at(index);
    const bool isCorrect = tapped == screen->draw.right;
    SeTypeExtensionMethods::Play(isCorrect);
    screen->voicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(tapped), true).Forget();
    SetSpriteComponent* button = screen->buttons.at(index);
    // The sample shows the result together with the tapped card; under the other rules its node is
    // inactive and is left alone.
    if (screen->draw.hasSample) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleTrumpButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        screen->scene->Miss();
        co_return;
    }
    if (TweenCheckmark* checkmark = button->GetNode()->GetComponentInChildren<TweenCheckmark>(true)) checkmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::NumberTrumpSelect
