/*
 * Turns one question row into a multiple-choice question about sets of coins, then into what one
 * of two screens needs to show it. Create is the centre: it hands back the stored question for a
 * review, otherwise it draws the answer, the wrong choices, their pairs and their layouts from the
 * tables. DrawShown and DrawGroups both start from Create and put its rows into closures that
 * dress the screen later. LoadTables keeps the checked tables in a static map, and the raw row
 * pointers in questions and closures depend on it.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupDataCreator/NumberMoneyCoinAmountSetupDataCreator1.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Common/NumberMoneyCoinAmountChoiceButton.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"

namespace MyProject::NumberMoneyCoinAmount {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberMoneyCoinAmountSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

std::vector<const SetRow*> SetsOf(const SetTable& sets, int mission) {
    std::vector<const SetRow*> out;
    for (const SetRow& set : sets)
        if (set.GetMissionNumber().Value() == mission) out.push_back(&set);
    return out;
}

// Searches with the same AreaFor limit that Create passes when it loads a layout, so the limit is
// tested at load time, before a question draws the set.
bool HasLayout(int count, const ColumnRowData& largest) {
    const CommonLayoutMasterArgs args(count, AreaFor(count, largest), MyProjectConst::ExcludeNames2());
    return !CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), args, nullptr).empty();
}

}  // namespace

ColumnRowData AreaFor(int count, const ColumnRowData& largest) {
    // Counts up to the smallest side whose square reaches the count: for 5 pieces 1 and 4 are too
    // small and 9 is enough, so side is 3. A count of 0 stays at side 1.
    int side = 1;
    while (side * side < count) ++side;
    // Column and row are cut separately: side 3 within 4 x 2 becomes 3 x 2. For 10 pieces within 3
    // x 3, side 4 is cut to 3 x 3, and it is left to HasLayout whether a layout exists.
    return ColumnRowData(std::min(side, largest.Column()), std::min(side, largest.Row()));
}

void Validate(const LevelTable& levels, const std::string& levelTableName, const SetTable& sets, const std::string& setTableName,
              const ColumnRowData& largest) {
    std::set<std::pair<std::string, int>> keys;
    std::set<int> missions;
    for (const LevelRow& level : levels) {
        const std::string name = level.ComprehensionTestId() + " question " + std::to_string(level.TaskNumber());
        if (!keys.insert({level.ComprehensionTestId(), level.TaskNumber()}).second) RefuseRow(levelTableName, name, "the question stands twice");
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(level.ComprehensionTestId())) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        // One choice is a question too (the right set alone); none is not.
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        const std::vector<const SetRow*> mission = SetsOf(sets, level.MissionNumber());
        if (mission.empty()) RefuseRow(levelTableName, name, "mission " + std::to_string(level.MissionNumber()) + " has no set in " + setTableName);
        missions.insert(level.MissionNumber());
    }
    for (size_t i = 0; i < sets.All().size(); ++i) {
        const SetRow& set = sets.All()[i];
        // A set of a mission that no question row names is passed over, so a fault in it shows
        // only once a row names its mission. This is why the question rows are gone through first.
        if (!missions.count(set.GetMissionNumber().Value())) continue;
        const std::string name = std::to_string(i) + " (mission " + std::to_string(set.GetMissionNumber().Value()) + ")";
        if (std::string fault = MoneyCoinSelectRows::ValuesFault(set.Values()); !fault.empty()) RefuseRow(setTableName, name, fault);
        if (!HasLayout(set.Count(), largest)) {
            const ColumnRowData area = AreaFor(set.Count(), largest);
            RefuseRow(setTableName, name,
                      "no layout of " + std::to_string(set.Count()) + " pieces fits within " + std::to_string(area.Column()) + " x " + std::to_string(area.Row()));
        }
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& setTableName, const ColumnRowData& largest) {
    // Loaded and checked once: the questions hold rows of these tables, also in their results.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, int, int>, Tables> loaded;
    // Held through reading and checking too, so two callers with the same key cannot both load:
    // the second waits and finds the entry.
    std::lock_guard lock(mutex);
    // The largest area is part of the key because Validate's verdict depends on it: the same two
    // tables with another area are read and checked again.
    const auto key = std::make_tuple(levelTableName, setTableName, largest.Column(), largest.Row());
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{LevelRow::LoadTableObject(levelTableName), SetRow::LoadTableObject(setTableName)};
    if (!tables.levels || !tables.sets) throw Platform::InvalidOperationException("NumberMoneyCoinAmount: cannot read " + levelTableName + " or " + setTableName);
    // Throws before the emplace below, so refused tables are not kept and the next call reads and
    // checks them again.
    Validate(*tables.levels, levelTableName, *tables.sets, setTableName, largest);
    // The map's copy shares ownership of both table objects. Create's own Tables ends with the
    // call, so this copy is what keeps the row pointers in a question valid.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const LevelRow* level =
        IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(std::span<const LevelRow>(tables.levels->All()), setupData);
    if (!level)
        throw Platform::InvalidOperationException("NumberMoneyCoinAmount: no row for question " + std::to_string(setupData.TaskNumber()) + " of " +
                                                  setupData.ComprehensionTestId());
    const std::vector<const SetRow*> all = SetsOf(*tables.sets, level->MissionNumber());
    const SetRow* correct = UsedPatternMasters::Get(all);
    // One set per other total, the first in table order.
    std::vector<const SetRow*> pool;
    // Seeding with the answer's total keeps other sets of the same amount out of the pool. With
    // totals 100, 100, 50, 50 and the second set as the answer, the first is skipped, the third
    // goes in and the fourth is a repeat, so the pool holds one set.
    std::set<int> totals{correct->TotalValue()};
    for (const SetRow* set : all)
        if (totals.insert(set->TotalValue()).second) pool.push_back(set);
    std::vector<const SetRow*> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, correct, level->ChoiceCount());
    // The answer's place is found by pointer after the draw. Were it not in the list, the index
    // would equal the list's size and SetupData1's at() would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    std::vector<const SetRow*> pairs;
    std::vector<int> counts;
    for (size_t i = 0; i < choices.size(); ++i) {
        const SetRow* choice = choices[i];
        const int total = choice->TotalValue();
        // The pair comes from the whole mission, not from the choices, so its amount need not be
        // on screen as a set. An equal total would give a wrong choice a label that fits it. The
        // answer's total differs from those in the pool, so a wrong choice has at least the answer
        // to draw.
        pairs.push_back(static_cast<int>(i) == correctIndex ? choice
                                                             : Sorvel::EnumerableExtensionMethods::ElementAtRandom(all, [total](const SetRow* s) { return s->TotalValue() != total; }));
        counts.push_back(choice->Count());
    }
    std::vector<const CommonLayoutMaster*> layouts;
    for (const int count : counts) layouts.push_back(CommonLayoutLoaderStatic::LoadExcludeNames(count, AreaFor(count, m_maxColumnRowData)));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs), std::move(layouts));
}

ShownChoice::Drawn SetupDataCreator1::DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    ShownChoice::Drawn drawn = ShownChoice::DrawnOf(setupData, record, record.m_choicePatternMasters);
    for (const SetRow* set : record.m_choicePatternMasters) {
        drawn.labels.push_back(set->TotalValueWithYen());
        drawn.voices.push_back(set->VoiceFileNames());
    }
    const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(static_cast<size_t>(record.m_correctIndex));
    if (!layout) throw Platform::InvalidOperationException("NumberMoneyCoinAmount: the shown set has no layout");
    // Runs later, when the screen is built, so it holds row pointers by value and not the local
    // record. It also holds this for the sprite setting and the spacing, so the creator must still
    // exist at that time.
    drawn.dressShown = [this, layout, asked = record.m_correctPatternMaster](Platform::Component& shown) -> std::vector<const Platform::Component*> {
        auto* piece = dynamic_cast<Platform::SpriteRenderer*>(&shown);
        if (!piece) throw Platform::InvalidOperationException("NumberMoneyCoinAmount: the shown piece is no picture");
        // The same coins in a new order each time the screen is built.
        const std::vector<const MoneyMaster*> money = MoneyMasterTable::FindByValues(Sorvel::EnumerableExtensionMethods::ShuffleSafe(asked->Values()));
        const std::vector<Platform::SpriteRenderer*> pieces = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(piece, *layout, m_pieceSpacing);
        const auto sprites = SpritesOf(m_moneySpriteSetting, money);
        for (size_t i = 0; i < pieces.size() && i < sprites.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(pieces[i], sprites[i]);
        return std::vector<const Platform::Component*>(pieces.begin(), pieces.end());
    };
    return drawn;
}

GroupChoice::Drawn SetupDataCreator1::DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    GroupChoice::Drawn drawn = GroupChoice::DrawnOf(setupData, record, record.m_choicePatternMasters);
    // With labels on, button i shows set i but the amount of pair i. If the totals are 100 and 50
    // and the second is the answer, the second is labelled 50, and the first may be labelled 50
    // too but not 100.
    const bool labelled = setupData.Row().Bool("pair_labels");
    for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i) {
        drawn.voices.push_back(record.m_choicePatternMasters[i]->VoiceFileNames());
        if (labelled) drawn.labels.push_back(record.m_pairPatternMasters.at(i)->TotalValueWithYen());
    }
    // Both lists are copied into the closure since record ends with this call. The index is the
    // place in choice order, and at() throws for a button beyond the choices.
    drawn.dressButton = [sets = record.m_choicePatternMasters, layouts = record.m_commonLayoutMasters](Platform::Component& button, size_t index) {
        auto* money = dynamic_cast<ChoiceButton*>(&button);
        if (!money) throw Platform::InvalidOperationException("NumberMoneyCoinAmount: the group screen's button is no money button");
        const CommonLayoutMaster* layout = layouts.at(index);
        if (!layout) throw Platform::InvalidOperationException("NumberMoneyCoinAmount: choice " + std::to_string(index) + " has no layout");
        money->Setup(*sets.at(index), *layout);
    };
    // A kind whose titles go by case names the asked amount ("{word}"), with one title for two sets and one for more.
    const std::string_view titleCase = GroupChoice::TitleCase(setupData, record.m_choicePatternMasters.size());
    const SetRow& asked = *record.m_correctPatternMaster;
    // Word and voices are worked out now and kept by value. An empty title case leaves both empty,
    // so the title then gets no amount to name.
    drawn.showTitle = [title = ChoiceQuestionFlow::RowTitle(setupData, titleCase), word = titleCase.empty() ? std::string() : asked.TotalValueWithYen(),
                       voices = titleCase.empty() ? std::vector<std::string>() : asked.VoiceFileNames()](IComprehensionTestWorkScene& scene) {
        title.ShowSpokenBy(scene, word, voices);
    };
    return drawn;
}

}  // namespace MyProject::NumberMoneyCoinAmount
