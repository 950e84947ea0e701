#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternTwoSidedController.h"
#include <algorithm>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternTwoSidedController, TrumpPatternTwoSidedController);

namespace {

std::string Question(const TrumpPatternTwoSidedController::Draw& d) {
    std::string question = "trump_two_sided:spot";
    for (const WorkTrumpSpriteMaster* card : d.left) question += ":" + card->SpritePath();
    return question + "@" + std::to_string(d.odd) + ":" + d.right.at(d.odd)->SpritePath();
}

}  // namespace

TrumpPatternTwoSidedController::Draw TrumpPatternTwoSidedController::DrawCards(const std::string&, const WorkTrumpPattern1Master& row,
                                                                                std::span<const WorkTrumpSpriteMaster* const> cards) {
    const Cards table(cards.begin(), cards.end());
    Draw draw;
    draw.odd = static_cast<size_t>(Sorvel::RandomUtils::Range(0, row.Count()));
    draw.suit = DrawSuit();
    draw.left = Sorvel::EnumerableExtensionMethods::RandomElements(OfSuit(table, draw.suit, row.Numbers()), row.Count());
    draw.right = draw.left;
    draw.right.at(draw.odd) = WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, *draw.left.at(draw.odd));
    return draw;
}

void TrumpPatternTwoSidedController::Check(const std::string& path, const std::string&, std::span<const WorkTrumpPattern1Master> rows,
                                           std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpPattern1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        RequireCount(where, row.Count(), 1, maxCards);
        // Any card of the group may be the one replaced by a similar card.
        RequireEverySuit(where, table, row.Numbers(), 1);
        RequireEverySuitFills(where, table, row.Numbers(), row.Count());
    }
}

Platform::Task<> TrumpPatternTwoSidedController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    const std::string rule = setup.Row().String("rule");
    const WorkTrumpPattern1Master& row = CheckedTaskRow(setup, &Check, rule, m_maxCards);
    const Cards cards = LoadCards(setup);
    const Draw draw = AskedInScene::DrawNew([&] { return DrawCards(rule, row, cards); }, [](const Draw& d) { return Question(d); });
    co_await m_coreController->SetupAsync(setup, row.Count(), static_cast<int>(draw.odd), ILoadableSpriteExtensionMethods::AsLoadable(draw.left),
                                          ILoadableSpriteExtensionMethods::AsLoadable(draw.right), 1.0f, 1.0f);
    // The card title in place of the core's own.
    setup.SetRowTitle({});
}

}  // namespace MyProject::TrumpPattern
