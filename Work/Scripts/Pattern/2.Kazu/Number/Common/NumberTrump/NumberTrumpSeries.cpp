/*
 * Checks the numbers on cards, draws suits, picks and sorts the cards of a suit, and plays the
 * closing hops of a finished row. The two Require checks put the caller's `where` text in front of
 * their message, which Where builds to name the table and task. RequireEverySuit tests all suits
 * because PickSuit and PickSuits draw one only later, and SuitCards must then find each number in
 * it. FinishRowAsync comes last and ends by answering the host.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpSeries.h"
#include <algorithm>
#include <functional>
#include <set>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::NumberTrumpSeries {

namespace {
// The pointers lead into TrumpTypeUtils::All, not into the returned vector, so a picked one can be
// read after the vector is gone.
std::vector<const TrumpType*> AllSuits() {
    std::vector<const TrumpType*> suits;
    for (const TrumpType& suit : TrumpTypeUtils::All) suits.push_back(&suit);
    return suits;
}
}  // namespace

std::string Where(const std::string& path, int taskId) { return path + " task " + std::to_string(taskId) + ": "; }

// The duplicate test comes first: 3, 3 with `least` 3 is reported as a number standing twice, not
// as too few numbers.
void RequireDistinct(const std::string& where, std::span<const int> numbers, size_t least) {
    const std::set<int> distinct(numbers.begin(), numbers.end());
    if (distinct.size() != numbers.size()) throw Platform::InvalidOperationException(where + "a number stands twice among the cards");
    if (numbers.size() < least)
        throw Platform::InvalidOperationException(where + std::to_string(numbers.size()) + " numbers, the screen needs " + std::to_string(least));
}

// Stops at the first suit and number without a card. An empty `numbers` passes.
void RequireEverySuit(const std::string& where, const NumberTrumpCards::Cards& cards, std::span<const int> numbers) {
    for (TrumpType suit : TrumpTypeUtils::All)
        for (int number : numbers)
            if (!std::any_of(cards.begin(), cards.end(), [&](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == suit && c->Number() == number; }))
                throw Platform::InvalidOperationException(where + "no card of " + TrumpTypeExtensionMethods::GetName(suit) + " for the number " +
                                                          std::to_string(number));
}

TrumpType PickSuit() { return *UsedPatternMasters::Get(AllSuits()); }

std::vector<TrumpType> PickSuits(int count) {
    std::vector<TrumpType> suits;
    for (const TrumpType* suit : UsedPatternMasters::Get(AllSuits(), count)) suits.push_back(*suit);
    return suits;
}

// The suit is narrowed first, as the number search would otherwise meet cards of other suits with
// the same number.
NumberTrumpCards::Cards SuitCards(const NumberTrumpCards::Cards& cards, TrumpType suit, std::span<const int> numbers) {
    const NumberTrumpCards::Cards ofSuit = WorkTrumpSpriteMasterExtensionMethods::FindAllByTrumpType(cards, suit);
    return WorkTrumpSpriteMasterExtensionMethods::FindAllByNumbers(ofSuit, numbers);
}

// Flips the present x, so a second call puts the labels back. A null header is skipped.
void MirrorEndLabels(Platform::Node* smallHeader, Platform::Node* largeHeader) {
    for (Platform::Node* header : {smallHeader, largeHeader}) {
        if (!header) continue;
        const glm::vec3 p = header->LocalPosition();
        header->SetLocalPosition({-p.x, p.y, p.z});
    }
}

std::vector<int> Sorted(std::vector<int> numbers, bool isLarge) {
    if (isLarge)
        std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    else
        std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Cards, numbers and voice player are taken by value so that they last across the awaits.
// `numbers` needs an entry for each card, in the same order, or at() throws.
Platform::Task<> FinishRowAsync(const Platform::Component* owner, std::vector<const Platform::Component*> cards, std::vector<int> numbers,
                                std::shared_ptr<WorkVoicePlayer> voicePlayer, IWorkMixScene* scene) {
    // The owner may go during any await, so this is tested before each card is touched and again
    // before the host is told.
    const Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(owner));
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    for (size_t i = 0; i < cards.size() && alive; ++i) {
        const std::string voice = VoiceUtils::GetVoiceFileName(numbers.at(i));
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(cards[i], voicePlayer.get(), voice);
    }
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene->Answer();
}

}  // namespace MyProject::NumberTrumpSeries
