#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupData/KanjiFillSetupData.h"

namespace MyProject::KanjiFill {

// Which pattern table a drawer reads: the kanji fill test's (ComprehensionTestKanjiFill1PatternMaster) or the
// kanji similar test's (ComprehensionTestKanjiSimilar1PatternMaster).
enum class Patterns { Fill, Similar };

// A level's drawer over its level rows and its test's patterns; what each draws is said at its Create. A
// review gives the stored record back.
template <Patterns Family, class Record>
struct SetupDataCreator {
    Record Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    std::string m_masterTable;         // the level rows
    std::string m_patternMasterTable;  // the test's pattern rows
};

// The screen's record drawn over the level row's tables: "levels" and either "patterns" (the fill
// patterns) or "look_alikes" (the look-alike pairs). Record is one of SetupData1 to SetupData5.
template <class Record>
Record DrawFromRow(const ComprehensionTestWorkPatternSetupData& setupData);

using KanjiFillSetupDataCreator1 = SetupDataCreator<Patterns::Fill, SetupData1>;
using KanjiFillSetupDataCreator2 = SetupDataCreator<Patterns::Fill, SetupData2>;
using KanjiFillSetupDataCreator3 = SetupDataCreator<Patterns::Fill, SetupData3>;
using KanjiFillSetupDataCreator4 = SetupDataCreator<Patterns::Fill, SetupData4>;
using KanjiFillSetupDataCreator5 = SetupDataCreator<Patterns::Fill, SetupData5>;
using KanjiSimilarSetupDataCreator1 = SetupDataCreator<Patterns::Similar, SetupData1>;
using KanjiSimilarSetupDataCreator2 = SetupDataCreator<Patterns::Similar, SetupData2>;
using KanjiSimilarSetupDataCreator3 = SetupDataCreator<Patterns::Similar, SetupData3>;
using KanjiSimilarSetupDataCreator4 = SetupDataCreator<Patterns::Similar, SetupData4>;
using KanjiSimilarSetupDataCreator5 = SetupDataCreator<Patterns::Similar, SetupData5>;

template <>
SetupData1 KanjiFillSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData2 KanjiFillSetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData3 KanjiFillSetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData4 KanjiFillSetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData5 KanjiFillSetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData1 KanjiSimilarSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData2 KanjiSimilarSetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData3 KanjiSimilarSetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData4 KanjiSimilarSetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
template <>
SetupData5 KanjiSimilarSetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

}  // namespace MyProject::KanjiFill
