/*
 * Turns a level row and a table of formulas into one arithmetic question with its choices and
 * counting picture. LoadTables reads a pair of tables, has Validate go through the level rows and
 * keeps the pair for later calls. Create first looks for a question to review; failing that, it
 * finds the level's row and lets Draw pick a result, a formula giving that result, the choices and
 * a picture. The finished question points into the table rows instead of copying them, so the
 * tables must outlive it.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/SetupDataCreator/NumberAdditionSetupDataCreator.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberAdditionTest {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberAdditionSetupDataCreator1);

using ChoiceQuestionFlow::RefuseRow;
using ChoiceQuestionFlow::Review;

Platform::Task<std::pair<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>>> SpriteMaster::LoadTenSpriteAndOneSpriteAsync(
    const Platform::Component* owner) const {
    // The order of the two pushes decides the pair: the results are read back by position, tens at
    // 0 and ones at 1.
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(TenSpritePath, owner));
    loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(OneSpritePath, owner));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await Platform::WhenAll(std::move(loads));
    co_return std::make_pair(sprites[0], sprites[1]);
}

// The keypad test has to come first, because an entered number need not be among the choices:
// index 11 gives 12 even when three choices are stored. Without a master row the index is looked
// up in the choices.
std::optional<int> SetupData1::AnsweredNumber(int choiceIndex) const {
    if (m_master && m_master->UseKeypad()) return choiceIndex + 1;
    if (choiceIndex < 0 || choiceIndex >= static_cast<int>(m_choiceNumbers.size())) return std::nullopt;
    return m_choiceNumbers[static_cast<size_t>(choiceIndex)];
}

namespace {

// The range grows with both the number of choices and the unit: 3 choices with a unit of 10 pass
// 30, while a unit of 0 passes 0.
std::vector<int> Window(const ComprehensionTestNumberAddition1Master& row, int result) {
    return Sorvel::EnumerableExtensionMethods::WithinRange(row.IncorrectNumbers(), result, row.ChoiceCount() * row.RoundNumber());
}

// Takes the picture from one of two tables, depending on the row's flag. Both branches throw when
// no picture comes back, so a question is never built without one.
SpriteMaster DrawPicture(const ComprehensionTestNumberAddition1Master& row) {
    if (row.UseUpToHundredSprite()) {
        std::vector<const UpToHundredSpriteMaster*> rows;
        for (const UpToHundredSpriteMaster& r : UpToHundredSpriteMasterTable::All()) rows.push_back(&r);
        const UpToHundredSpriteMaster* p = UsedPatternMasters::Get(rows);
        if (!p) throw Platform::InvalidOperationException("NumberAddition: no up-to-hundred picture for " + row.ComprehensionTestId());
        return SpriteMaster(p->Name(), p->TenSpritePath(), p->VoiceFileName(), p->Color(), p->TenSpritePath(), p->OneSpritePath());
    }
    const CommonSpriteMaster* c = UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterTable::DistinctAll(),
                                                                                [](const CommonSpriteMaster& m) { return m.IsUseWorkNumber(); });
    if (!c) throw Platform::InvalidOperationException("NumberAddition: no counting picture for " + row.ComprehensionTestId());
    return SpriteMaster(c->Name(), c->SpritePath(), c->VoiceFileName(), c->Color(), "", "");
}

}  // namespace

// Checks the rows at load time, so that a bad row shows up before a question is drawn from it. The
// conditions mirror what Draw and DrawPicture rely on later.
void Validate(const LevelTable& levels, const std::string& levelTableName, const FormulaTable& formulas, const std::string& formulaTableName,
              bool isUpToHundred) {
    for (const auto& row : levels) {
        const std::string& name = row.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (isUpToHundred && !row.UseUpToHundredSprite()) RefuseRow(levelTableName, name, "a tens and ones level without up-to-hundred pictures");
        // A unit of 0 keeps the window at the result and draws no counting pictures; one choice is the
        // result alone. Below those a row says nothing a screen can show.
        if (row.RoundNumber() < 0) RefuseRow(levelTableName, name, "the counting unit " + std::to_string(row.RoundNumber()) + " is negative");
        if (row.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice to show");
        if (row.ResultNumbers().empty()) RefuseRow(levelTableName, name, "no result is listed");
        // Tested for each row that uses these pictures, also when isUpToHundred is false, since
        // DrawPicture goes by the row's flag alone.
        if (row.UseUpToHundredSprite() && UpToHundredSpriteMasterTable::All().empty())
            RefuseRow(levelTableName, name, "the up-to-hundred picture table is empty");
        // Draw may pick any listed result, so each one needs a formula of its own.
        for (const int result : row.ResultNumbers()) {
            const std::string what = "the result " + std::to_string(result);
            if (WorkNumberAddition1PatternMasterBaseExtensionMethods::FindAllByResultNumber(formulas, result).empty())
                RefuseRow(levelTableName, name, what + " has no formula row in " + formulaTableName);
            // A keypad index is the entered number minus one, so 1 is the lowest number with a
            // valid index; a result of 0 would need index -1.
            if (row.UseKeypad() && result < 1) RefuseRow(levelTableName, name, what + " cannot be entered on the keypad");
        }
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& formulaTableName, bool isSubtractTable, bool isUpToHundred) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, bool, bool>, Tables> loaded;
    // Held through loading and checking, so a second caller asking for the same tables waits and
    // then finds them in the map.
    std::lock_guard lock(mutex);
    // Both flags belong to the key: one selects the formula table's type and the other the rules
    // it is checked by, so the same names under other flags are loaded and checked again.
    const auto key = std::make_tuple(levelTableName, formulaTableName, isSubtractTable, isUpToHundred);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    // Both arms are converted to the shared base pointer, which lets addition and subtraction
    // tables take the same path from here on.
    Tables tables{ComprehensionTestNumberAddition1Master::LoadTableObject(levelTableName),
                  isSubtractTable ? std::shared_ptr<const FormulaTable>(WorkNumberSubtract1PatternMasterTableObject::Load(formulaTableName))
                                  : std::shared_ptr<const FormulaTable>(WorkNumberAddition1PatternMasterTableObject::Load(formulaTableName))};
    if (!tables.levels || !tables.formulas) throw Platform::InvalidOperationException("NumberAddition: cannot read " + levelTableName + " or " + formulaTableName);
    Validate(*tables.levels, levelTableName, *tables.formulas, formulaTableName, isUpToHundred);
    // Stored after the checks, so tables whose loading or checking throws are not kept and the
    // next call tries again.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed question is returned as it is, before any table is read or any new value drawn.
    if (auto review = Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestNumberAddition1Master>(tables.levels->All()), setupData);
    if (!row) throw Platform::InvalidOperationException("NumberAddition: no level row for " + setupData.ComprehensionTestId());
    return Draw(*row, *tables.formulas);
}

// The level and formula are kept as plain pointers, so the caller must pass rows that stay alive
// as long as the question. Tables from LoadTables stay held by its static map.
SetupData1 Draw(const ComprehensionTestNumberAddition1Master& level, const FormulaTable& formulas) {
    const int result = UsedValuesStatic::Get(level.ResultNumbers());
    const auto formula = UsedPatternMasters::Get(WorkNumberAddition1PatternMasterBaseExtensionMethods::FindAllByResultNumber(formulas, result));
    if (!formula) throw Platform::InvalidOperationException("NumberAddition: no formula row for " + std::to_string(result));
    const std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(Window(level, result), result, level.ChoiceCount());
    // Finds where the result landed: choices 5, 7, 9 with result 7 give index 1. Were the result
    // absent, the index would equal the number of choices and the SetupData1 constructor's at()
    // would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), result) - choices.begin());
    return SetupData1(correctIndex, choices, formula, DrawPicture(level), level.RoundNumber(), &level);
}

}  // namespace MyProject::NumberAdditionTest
