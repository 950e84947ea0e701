/*
 * Loads the question tables, checks them, and turns a level and a pattern into a question about
 * naming a coin or note. Create is the entry: a review hands back its stored record, otherwise the
 * level row is found, a pattern id is taken for it and DrawQuestion picks the choices. DrawShown
 * builds on Create and adds labels, voices and a callback that puts the asked money's picture on
 * the screen. The loaded tables are shared by the creators that name the same pair.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/SetupDataCreator/NumberMoneyCoinNameSetupDataCreator1.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::NumberMoneyCoinName {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberMoneyCoinNameSetupDataCreator1);

using ChoiceQuestionFlow::RefuseRow;

namespace {

bool IsMoney(int value) {
    const auto& all = MoneyMasterTable::All();
    return std::any_of(all.begin(), all.end(), [value](const MoneyMaster& m) { return m.Value() == value; });
}

}  // namespace

void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    // Filled by the pattern loop and read by the level loop, so the patterns have to be checked
    // first.
    std::set<int> ids;
    for (const PatternRow& pattern : patterns.All()) {
        const std::string name = std::to_string(pattern.PatternId());
        if (!ids.insert(pattern.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        if (!IsMoney(pattern.CorrectValue())) RefuseRow(patternTableName, name, std::to_string(pattern.CorrectValue()) + " yen is no coin or note");
        // The distinct values decide the label rule below. Asked 10 with the list {50}: 1 - 0 = 1
        // other money but only 1 value, refused. Asked 10 with {10}: 1 - 1 = 0 others, accepted.
        // Asked 10 with {50, 100}: 2 values, accepted.
        std::set<int> listed;
        for (const int value : pattern.ChoiceValues()) {
            if (!IsMoney(value)) RefuseRow(patternTableName, name, std::to_string(value) + " yen is no coin or note");
            if (!listed.insert(value).second) RefuseRow(patternTableName, name, std::to_string(value) + " yen is listed twice");
        }
        // With no other money listed the asked one stands alone; a wrong choice needs a second listed money for its label.
        if (listed.size() - listed.count(pattern.CorrectValue()) >= 1 && listed.size() < 2)
            RefuseRow(patternTableName, name, "a label needs another money of the list than its own");
    }
    for (const LevelRow& level : levels.All()) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        for (const int id : level.PatternIds())
            if (!ids.contains(id)) RefuseRow(levelTableName, name, "pattern " + std::to_string(id) + " has no row in " + patternTableName);
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held through reading and checking, so two threads asking for the same pair cannot both load
    // it.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{LevelRow::LoadTableObject(levelTableName), PatternRow::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("NumberMoneyCoinName: cannot read " + levelTableName + " or " + patternTableName);
    // Checked before it is stored: if Validate throws, nothing enters the map, and the next call
    // reads and checks the tables again.
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 DrawQuestion(const LevelRow& level, const PatternRow& pattern) {
    // Built from the pattern's whole list, so a label can name a money that is not among the drawn
    // choices.
    const std::vector<const MoneyMaster*> all = MoneyMasterTable::FindByValues(pattern.ChoiceValues());
    const std::vector<int> values = Sorvel::EnumerableExtensionMethods::RandomElements2(pattern.ChoiceValues(), pattern.CorrectValue(), level.ChoiceCount());
    std::vector<const MoneyMaster*> choices = MoneyMasterTable::FindByValues(values);
    // The place in values is used as the place in choices, so both lists must run in the same
    // order. With 100 asked and values {10, 100, 50} the index is 1; pairs then gets 100 itself at
    // place 1 and, at the others, some listed money that differs from the choice there.
    const int correctIndex = static_cast<int>(std::find(values.begin(), values.end(), pattern.CorrectValue()) - values.begin());
    std::vector<const MoneyMaster*> pairs;
    for (size_t i = 0; i < choices.size(); ++i)
        pairs.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(all, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs), nullptr);
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Comes first so that a review neither reads the tables nor takes a pattern id.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = LoadTables(m_masterTable, m_patternMasterTable);
    const LevelRow* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("NumberMoneyCoinName: " + m_masterTable + " has no row for " + setupData.ComprehensionTestId());
    const PatternRow* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), UsedPatternIds::GetUnusedPatternId(*level));
    if (!pattern) throw Platform::InvalidOperationException("NumberMoneyCoinName: a drawn pattern id has no row in " + m_patternMasterTable);
    return DrawQuestion(*level, *pattern);
}

ShownChoice::Drawn SetupDataCreator1::DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Called once: labels, voices and picture all come from this record, and outside a review a
    // second call could draw another question.
    const SetupData1 record = Create(setupData);
    ShownChoice::Drawn drawn = ShownChoice::DrawnOf(setupData, record, record.m_choicePatternMasters);
    drawn.labels = MoneyMasterExtensionMethods::GetNameHalf(record.m_choicePatternMasters);
    for (const MoneyMaster* money : record.m_choicePatternMasters) drawn.voices.push_back({money->VoiceFileName()});
    // record ends with this call, so the callback copies the pointer to the asked money. It also
    // holds a bare this, so the creator must outlive the callback.
    drawn.dressShown = [this, asked = record.m_correctPatternMaster](Platform::Component& shown) -> std::vector<const Platform::Component*> {
        auto* picture = dynamic_cast<Platform::SpriteRenderer*>(&shown);
        if (!picture) throw Platform::InvalidOperationException("NumberMoneyCoinName: the shown money is no picture");
        SetSpriteComponentExtensionMethods::SetSprite2(picture, m_moneySpriteSetting.SharedSprite(asked->GetMoneyType()));
        return {picture};
    };
    return drawn;
}

}  // namespace MyProject::NumberMoneyCoinName
