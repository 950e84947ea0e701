/*
 * Builds the janken questions and checks the tables behind them. A creator returns a review record
 * unchanged if there is one; otherwise it loads the hands, draws the right one, gathers and
 * shuffles the choices and finds where the right hand landed. Records hold bare pointers into the
 * loaded hand table and hands are told apart by address, so the right hand and the choices must
 * come from the same table.
 */
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/SetupDataCreator/JankenSelectSetupDataCreators.h"
#include <algorithm>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMasterExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Core/Janken/JankenHands.h"

namespace MyProject::JankenSelect {

// The registered names carry the pattern's prefix, because FruitSelect has a SetupDataCreator1 of
// its own and the bare class name would not tell them apart.
PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, JankenSelectSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator3, JankenSelectSetupDataCreator3);

namespace {

using ChoiceQuestionFlow::RefuseRow;

std::string Shown(JankenType type) { return std::to_string(static_cast<int>(type)); }

// Returns the table row itself, not a copy, since callers keep its address in records and compare
// by it.
const JankenTypeMaster& RowOf(const Hands& hands, JankenType type) {
    for (const JankenTypeMaster* hand : hands)
        if (hand->GetJankenType() == type) return *hand;
    throw Platform::InvalidOperationException("JankenSelect: hand " + Shown(type) + " has no row");
}

// A hand missing from the list gives choices.size(), for example 3 among three hands, which the
// SetupData1 constructor refuses as out of range.
int IndexOf(const Hands& choices, const JankenTypeMaster* hand) {
    return static_cast<int>(std::find(choices.begin(), choices.end(), hand) - choices.begin());
}

}  // namespace

void ValidateLevels(const LevelTable& levels, const std::string& levelTableName) {
    for (const auto& level : levels.All()) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
    }
}

// Name and voice are both required because titles, name buttons and result cells use them without
// a check of their own.
void ValidateHands(std::span<const JankenTypeMaster> hands, const std::string& handTableName) {
    Janken::CheckHands(handTableName, hands);
    for (const JankenTypeMaster& hand : hands)
        if (hand.Name().empty() || hand.VoiceFileName().empty()) RefuseRow(handTableName, Shown(hand.GetJankenType()), "the hand has no name or voice");
}

Hands LoadHands(const std::string& handTableName) {
    // Loaded and checked once: the records of every question point into these rows.
    const auto table = PictureChoice::LoadChecked<MasterTableObject<JankenTypeMaster>>(
        handTableName, [](const std::string& name) { return JankenTypeMaster::LoadTableObject(name); },
        [](const MasterTableObject<JankenTypeMaster>& rows, const std::string& name) { ValidateHands(rows.All(), name); });
    // The vector owns nothing: its pointers follow the table's row order and are good only while
    // the table stays loaded.
    Hands hands;
    for (const JankenTypeMaster& row : table->All()) hands.push_back(&row);
    return hands;
}

std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName) {
    return PictureChoice::LoadChecked<LevelTable>(
        levelTableName, [](const std::string& name) { return ComprehensionTestLevelChoiceCountMaster::LoadTableObject(name); }, ValidateLevels);
}

// WinJankenType is the type this hand wins against: for rock the result is the scissors row.
const JankenTypeMaster& BeatenBy(const Hands& hands, const JankenTypeMaster& hand) { return RowOf(hands, hand.WinJankenType()); }

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // On this path no table is loaded and nothing is drawn or shuffled, so the hands keep the
    // order they had in the record.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const auto levels = LoadLevels(m_masterTable);
    // The level's row only has to exist; none of its values is read below.
    if (!IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels->All()), setupData.Status()))
        throw Platform::InvalidOperationException("JankenSelect: no level row for " + setupData.Status().ComprehensionTestId() + " in " + m_masterTable);
    const Hands hands = LoadHands(m_patternMasterTable);
    const JankenTypeMaster* right = &RowOf(hands, SelectColor::UsedJankenTypes::Get(JankenTypeExtensionMethods::All));
    // All three hands whatever the level's choice count: a hand left out could be the one the title asks about.
    Hands choices;
    for (JankenType type : JankenTypeExtensionMethods::All) choices.push_back(&RowOf(hands, type));
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // Computed before the constructor call: as an argument beside std::move(choices) it could be
    // evaluated after the list had been moved away, as C++ leaves that order open.
    const int correctIndex = IndexOf(choices, right);
    return SetupData1(correctIndex, std::move(choices));
}

// Unlike SetupDataCreator1, this creator consults no level table.
SetupData1 SetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Hands hands = LoadHands(m_patternMasterTable);
    // The draw is offered the types of the loaded rows, not the fixed list of all types.
    std::vector<JankenType> types;
    for (const JankenTypeMaster* hand : hands) types.push_back(hand->GetJankenType());
    const JankenTypeMaster* right = &RowOf(hands, SelectColor::UsedJankenTypes::Get(types));
    // Two choices, the right hand and the one it beats. For rock and scissors, a shuffle to
    // {scissors, rock} makes IndexOf return 1, and the constructor takes choice 1, rock, as the
    // right hand.
    Hands choices{right, &BeatenBy(hands, *right)};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    const int correctIndex = IndexOf(choices, right);
    return SetupData1(correctIndex, std::move(choices));
}

}  // namespace MyProject::JankenSelect
