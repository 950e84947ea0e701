/*
 * Draws the rounds of a card memory game: a row of cards, which one is hidden, and the choices
 * offered for it. Two pickers register themselves under their own keys, one taking all pictures
 * from a single pattern, the other one pattern per card. Both pass a drawing function to
 * AskedInScene::DrawNew together with Question, which names a round by its cards and hidden card.
 * Each picker also registers a check that goes through its task and picture tables with
 * CheckPictureTasks.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardPicks.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Master/Generated/Scripts/Runtime/WorkMemoryCard1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"

namespace MyProject::MemoryCard {

namespace {

using Pictures = std::vector<const CommonSpriteMaster*>;

const WorkMemoryCard1Master& TaskOf(const WorkMixPatternSetupData& setupData) {
    const auto& tasks = setupData.Tables().Get<WorkMemoryCard1Master>("tasks");
    const WorkMemoryCard1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    // The dereference below relies on Refuse not returning.
    if (!row) Refuse(Where(setupData), "no row in " + setupData.Row().TablePath("tasks"));
    return *row;
}

// Both members of a card get the same picture here.
std::vector<Card> AsCards(const Pictures& pictures) {
    std::vector<Card> out;
    for (const CommonSpriteMaster* picture : pictures) out.push_back({picture, picture});
    return out;
}

// A mission asks each row of cards with its hidden card once.
std::string Question(const CardDraw& draw) {
    std::vector<std::string> parts;
    for (const Card& card : draw.cards) parts.push_back(card.named->CommonSpriteId());
    // The hidden card goes in by its id, not its position, so hiding a different card of the same
    // row makes a different question. The index must lie within the cards.
    return AskedInScene::Unordered(parts) + "/" + draw.cards[static_cast<size_t>(draw.hideIndex)].named->CommonSpriteId();
}

CardDraw DrawFromOneSet(const WorkMixPatternSetupData& setupData) {
    const WorkMemoryCard1Master& row = TaskOf(setupData);
    const auto& patterns = setupData.Tables().Get<WorkMemoryCard1PatternMaster>("pictures");
    return AskedInScene::DrawNew(
        [&] {
            const WorkMemoryCard1PatternMaster& pattern = PatternOf(patterns, UsedPatternIds::GetUnusedPatternId(row), Where(setupData));
            const Pictures pictures = PicturesOf(pattern, Where(setupData));
            const Pictures cards = UsedCommonSpriteManager::UnusedElementsAtRandom(pictures, row.CardCount());
            CardDraw draw;
            // The position is drawn from 0 to CardCount - 1, independently of which pictures were
            // picked.
            draw.hideIndex = Sorvel::RandomUtils::Range(row.CardCount());
            draw.interval = row.Interval();
            Pictures pool;
            // Wrong choices come only from pictures that are not in the row, so no other shown
            // card turns up as a choice. With 8 distinct pictures and 3 cards, 5 remain. The
            // hidden card is missing from the pool too, which is why it is passed separately
            // below.
            for (const CommonSpriteMaster* picture : pictures)
                if (std::find(cards.begin(), cards.end(), picture) == cards.end()) pool.push_back(picture);
            draw.cards = AsCards(cards);
            // The index was drawn from the task's card count, not from the number of pictures
            // obtained. If the row came out shorter, the choices stay empty instead of reading
            // past its end.
            if (draw.hideIndex < static_cast<int>(cards.size()))
                draw.choices = AsCards(Sorvel::EnumerableExtensionMethods::RandomElements2(pool, cards[static_cast<size_t>(draw.hideIndex)], row.ChoiceCount()));
            return draw;
        },
        Question);
}

CardDraw DrawFromGroups(const WorkMixPatternSetupData& setupData) {
    const WorkMemoryCard1Master& row = TaskOf(setupData);
    const auto& patterns = setupData.Tables().Get<WorkMemoryCard2PatternMaster>("pictures");
    return AskedInScene::DrawNew(
        [&] {
            // One pattern id per card; the order of the ids becomes the order of the cards.
            const std::vector<int> ids = Sorvel::EnumerableExtensionMethods::RandomElements(row.PatternIds(), row.CardCount());
            CardDraw draw;
            draw.interval = row.Interval();
            std::vector<Pictures> groups;
            Pictures cards;
            for (int id : ids) {
                const WorkMemoryCard2PatternMaster& pattern = PatternOf(patterns, id, Where(setupData));
                // groups and cards grow in step, so hideIndex later finds both the hidden card and
                // the pattern it came from. The choices are then drawn from that same pattern,
                // while the other cards' patterns play no part in them.
                groups.push_back(PicturesOf(pattern, Where(setupData)));
                cards.push_back(CommonSpriteMasterTable::FindByCommonSpriteId(UsedCharacters::UnusedElementAtRandom(pattern.CommonSpriteIds())));
            }
            draw.hideIndex = Sorvel::RandomUtils::Range(row.CardCount());
            draw.cards = AsCards(cards);
            if (draw.hideIndex < static_cast<int>(cards.size()))
                draw.choices = AsCards(Sorvel::EnumerableExtensionMethods::RandomElements2(groups[static_cast<size_t>(draw.hideIndex)],
                                                                                          cards[static_cast<size_t>(draw.hideIndex)], row.ChoiceCount()));
            return draw;
        },
        Question);
}

// Binds the check to a pattern row type, since both pickers read a table called "pictures" but
// with different rows. The text built here opens every error message, so a bad row can be traced
// to its work and table.
template <class PatternRow>
void CheckFor(const WorkMixPatternSetupData& setupData, bool groupPerCard) {
    CheckPictureTasks("card memory work " + setupData.Row().Id() + " (" + setupData.Row().TablePath("tasks") + ")",
                      setupData.Tables().Get<WorkMemoryCard1Master>("tasks"), setupData.Tables().Get<PatternRow>("pictures"), groupPerCard);
}

// The constant exists for its initializer, which registers the picker during static
// initialization. The flag passed to CheckFor must match the drawing function: false for one set
// serving all cards, true for a pattern per card.
[[maybe_unused]] const bool kOneSet = RegisterPicker("card_1", {&DrawFromOneSet, [](const WorkMixPatternSetupData& s) { CheckFor<WorkMemoryCard1PatternMaster>(s, false); }});
[[maybe_unused]] const bool kGroups = RegisterPicker("card_2", {&DrawFromGroups, [](const WorkMixPatternSetupData& s) { CheckFor<WorkMemoryCard2PatternMaster>(s, true); }});

}  // namespace

template <class PatternRow>
void CheckPictureTasks(const std::string& where, const MasterTableObject<WorkMemoryCard1Master>& tasks, const MasterTableObject<PatternRow>& patterns,
                       bool groupPerCard) {
    for (const WorkMemoryCard1Master& row : tasks.All()) {
        const std::string task = where + " task " + std::to_string(row.TaskId());
        // Checked first, so the number of pictures needed, worked out below, is at least 1.
        if (row.CardCount() < 1 || row.ChoiceCount() < 1) Refuse(task, "needs a card and a choice");
        if (row.Interval() < 0) Refuse(task, "negative pause");
        // Each card takes a pattern of its own, so 5 cards need at least 5 ids. With a single set
        // one pattern serves the whole row.
        if (groupPerCard && static_cast<int>(row.PatternIds().size()) < row.CardCount())
            Refuse(task, std::to_string(row.PatternIds().size()) + " patterns for " + std::to_string(row.CardCount()) + " cards");
        // A set gives the cards and the wrong choices; a group gives only the hidden card's choices.
        const int needed = groupPerCard ? row.ChoiceCount() : row.CardCount() + row.ChoiceCount() - 1;
        // For 3 cards and 4 choices a set needs 3 + 4 - 1 = 6 pictures, as the hidden card is also
        // the right choice. A group needs only 4, because the other cards come from other groups.
        CheckPatterns(task, row.PatternIds(), needed,
                      std::to_string(row.CardCount()) + " cards and " + std::to_string(row.ChoiceCount()) + " choices", patterns);
    }
}

// The template's body lives in this source file, so other sources can link only to the row types
// instantiated here. A new pattern row type used elsewhere needs its own line.
template void CheckPictureTasks(const std::string&, const MasterTableObject<WorkMemoryCard1Master>&, const MasterTableObject<WorkMemoryCard1PatternMaster>&, bool);
template void CheckPictureTasks(const std::string&, const MasterTableObject<WorkMemoryCard1Master>&, const MasterTableObject<WorkMemoryCard2PatternMaster>&, bool);

}  // namespace MyProject::MemoryCard
