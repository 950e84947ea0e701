#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupData/KanjiFillSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::KanjiFill {

// What a level's controller asks of its drawer: the question record, or the stored one in a review.
template <class Record>
class ISetupDataCreator {
public:
    virtual ~ISetupDataCreator() = default;
    virtual Record Create(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

// Which pattern table a drawer reads: the kanji fill test's (ComprehensionTestKanjiFill1PatternMaster) or the
// kanji similar test's (ComprehensionTestKanjiSimilar1PatternMaster).
enum class Patterns { Fill, Similar };

// A level's drawer over the level rows and its test's patterns; what each draws is said at its Create.
template <Patterns Family, class Record>
class SetupDataCreator final : public Platform::Component, public ISetupDataCreator<Record> {
public:
    Record Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;         // the level rows
    std::string m_patternMasterTable;  // the test's pattern rows
    PLATFORM_FIELDS(SetupDataCreator, m_masterTable, m_patternMasterTable)
};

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
