/*
 * Holds the steps that card works share: row checks, random draws, laying out cards and handling a
 * tap. LoadCards turns the "cards" table into the list of pointers that the checks and draws
 * search. The Require functions throw when a row asks for more than the cards can give, which is
 * what lets a later draw count on finding its card. LayOut makes the copies that Show fills with
 * pictures and connects to taps, and AnswerAsync takes one tap through sound and feedback to the
 * scene's miss or answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::TrumpPattern {

Cards LoadCards(const WorkMixPatternSetupData& setupData) {
    return WorkTrumpSpriteMasterExtensionMethods::AsCards(setupData.Tables().Get<WorkTrumpSpriteMaster>("cards").All());
}

const WorkTrumpPattern1Master& CheckedTaskRow(const WorkMixPatternSetupData& setupData, RuleCheck check, const std::string& rule, int maxCards) {
    // The lambda adapts the check by adding the rule and the card limit. It captures them by
    // reference, so it may be used only while this call runs.
    return TaskRow(setupData, [&](const std::string& path, std::span<const WorkTrumpPattern1Master> rows, const Cards& cards) {
        check(path, rule, rows, cards, maxCards);
    });
}

std::vector<int> Positions(int count) {
    std::vector<int> positions;
    for (int i = 0; i < count; ++i) positions.push_back(i);
    return positions;
}

std::string Where(const std::string& path, int taskId) { return path + " task " + std::to_string(taskId) + ": "; }

// Both ends are allowed: with 2 to 5, counts of 2 and 5 pass and 6 throws.
void RequireCount(const std::string& where, int count, int least, int most) {
    if (count < least || count > most)
        throw Platform::InvalidOperationException(where + "count " + std::to_string(count) + ", the work takes " + std::to_string(least) + " to " +
                                                  std::to_string(most));
}

// DrawTaskCard pairs any suit with any number of the row, so each pair must exist. Numbers {1, 2}
// need a 1 and a 2 in every suit.
void RequireEverySuit(const std::string& where, const Cards& cards, std::span<const int> numbers, size_t leastSimilar) {
    if (numbers.empty()) throw Platform::InvalidOperationException(where + "no number to draw the card from");
    for (TrumpType suit : TrumpTypeUtils::All)
        for (int number : numbers) {
            const auto card = std::find_if(cards.begin(), cards.end(), [&](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == suit && c->Number() == number; });
            const std::string which = TrumpTypeExtensionMethods::GetName(suit) + " " + std::to_string(number);
            if (card == cards.end()) throw Platform::InvalidOperationException(where + "no card " + which);
            const size_t similar = WorkTrumpSpriteMasterExtensionMethods::WhereSimilar(cards, **card).size();
            // With leastSimilar 0 this cannot fail, and only the presence of the card is checked.
            if (similar < leastSimilar)
                throw Platform::InvalidOperationException(where + "the card " + which + " has " + std::to_string(similar) + " similar cards, the task needs " +
                                                          std::to_string(leastSimilar));
        }
}

// Walks the cards and not the numbers, so the result keeps the order of the cards, and a number
// listed twice does not add its card twice.
Cards OfSuit(const Cards& cards, TrumpType suit, std::span<const int> numbers) {
    Cards out;
    for (const WorkTrumpSpriteMaster* card : cards)
        if (card->GetTrumpType() == suit && std::find(numbers.begin(), numbers.end(), card->Number()) != numbers.end()) out.push_back(card);
    return out;
}

void RequireEverySuitFills(const std::string& where, const Cards& cards, std::span<const int> numbers, int count) {
    for (TrumpType suit : TrumpTypeUtils::All) {
        const size_t have = OfSuit(cards, suit, numbers).size();
        // A row with three numbers and a count of 4 fails when a suit holds one card of each
        // number. A negative count becomes a huge size_t and fails as well.
        if (have < static_cast<size_t>(count))
            throw Platform::InvalidOperationException(where + TrumpTypeExtensionMethods::GetName(suit) + " has " + std::to_string(have) +
                                                      " cards of the row's numbers, the task shows " + std::to_string(count));
    }
}

TrumpType DrawSuit() { return *UsedPatternMasters::Get(TrumpTypeUtils::Constants(TrumpTypeUtils::All)); }

const WorkTrumpSpriteMaster& DrawTaskCard(const WorkTrumpPattern1Master& row, const Cards& cards) {
    const int number = UsedValuesStatic::Get(row.Numbers());
    const TrumpType suit = DrawSuit();
    // The found card is dereferenced without a test, so the row must have passed a check such as
    // RequireEverySuit before.
    return *WorkTrumpSpriteMasterExtensionMethods::FindByTrumpTypeAndNumber(cards, suit, number);
}

std::vector<SetSpriteComponent*> LayOut(SetSpriteComponent* source, int count, glm::vec2 spacing, const ColumnRowData& maxColumnRow) {
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, maxColumnRow);
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, layout->GetLocalPositions(spacing));
}

void Show(const std::vector<SetSpriteComponent*>& copies, const std::vector<std::shared_ptr<Platform::Sprite>>& pictures,
          std::function<void(int)> onTap) {
    // Fewer pictures than copies makes at() throw, while surplus pictures are ignored. The
    // pictures are set before the entrance starts, so no copy comes in with an old one.
    for (size_t i = 0; i < copies.size(); ++i) copies[i]->Apply(pictures.at(i));
    // An empty onTap leaves the click handlers of the copies as they are.
    if (onTap) ButtonEventExtensionMethods::SetOnClick2(copies, onTap);
    TweenSequenceInExtensionMethods::TweenSequenceIn(copies);
}

// steps is taken by value, so the coroutine's frame has its own copy whatever the caller does with
// the original. owner and scene are plain pointers and must stay valid through the delay.
Platform::Task<> AnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, const Platform::Component* tapped, bool isCorrect,
                             AnswerSteps steps) {
    auto block = TapBlocker::Block("TrumpPattern.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    // Runs once per tap, either before or after the sound as feedbackFirst says, with the other
    // components ahead of the tapped one.
    auto feedback = [&] {
        for (const Platform::Component* other : steps.alsoFeedback) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(other, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    };
    if (steps.feedbackFirst) feedback();
    SeTypeExtensionMethods::Play(isCorrect);
    if (!steps.feedbackFirst) feedback();
    // Runs for right and wrong taps alike, before the scene hears of a miss or an answer.
    if (steps.afterFeedback) steps.afterFeedback();
    if (!isCorrect) {
        scene->Miss();
        // A wrong tap ends here without a wait, which also lets go of the block so that the player
        // can try again.
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(tapped);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene->Answer();
}

}  // namespace MyProject::TrumpPattern
