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

// The pictured word among spellings with one of the pattern's wrong kanji in place of the asked one.
class KanjiFillSetupDataCreator1 final : public Platform::Component, public ISetupDataCreator<SetupData1> {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;         // the level rows
    std::string m_patternMasterTable;  // ComprehensionTestKanjiFill1PatternMaster rows
    PLATFORM_FIELDS(KanjiFillSetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// The same with the pattern's one look-alike: two spellings whatever the level's choice count.
class KanjiSimilarSetupDataCreator1 final : public Platform::Component, public ISetupDataCreator<SetupData1> {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;  // ComprehensionTestKanjiSimilar1PatternMaster rows
    PLATFORM_FIELDS(KanjiSimilarSetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Pictured words of one pattern, all but one written with a wrong kanji for every asked one.
class KanjiFillSetupDataCreator2 final : public Platform::Component, public ISetupDataCreator<SetupData2> {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiFillSetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// A word of the pattern and one of its partner, the one not asked written with its look-alike.
class KanjiSimilarSetupDataCreator2 final : public Platform::Component, public ISetupDataCreator<SetupData2> {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiSimilarSetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// Words of several patterns, each with its own kanji as a circle; the sample is one of those kanji.
class KanjiFillSetupDataCreator4 final : public Platform::Component, public ISetupDataCreator<SetupData4> {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiFillSetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// A word of the pattern first, one of its partner second; the sample is the pattern's kanji.
class KanjiSimilarSetupDataCreator4 final : public Platform::Component, public ISetupDataCreator<SetupData4> {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiSimilarSetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// The pictured word with its asked kanji under a circle, and kanji buttons: the pattern's wrong kanji.
class KanjiFillSetupDataCreator3 final : public Platform::Component, public ISetupDataCreator<SetupData3> {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiFillSetupDataCreator3, m_masterTable, m_patternMasterTable)
};

// The same with the kanji and its look-alike only.
class KanjiSimilarSetupDataCreator3 final : public Platform::Component, public ISetupDataCreator<SetupData3> {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiSimilarSetupDataCreator3, m_masterTable, m_patternMasterTable)
};

// The pictured word with its asked kanji under a circle, written by hand among candidate kanji: the
// pattern's wrong kanji. A level asking a kanji the recogniser has no pattern for is refused.
class KanjiFillSetupDataCreator5 final : public Platform::Component, public ISetupDataCreator<SetupData5> {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiFillSetupDataCreator5, m_masterTable, m_patternMasterTable)
};

// The same with the kanji and its look-alike as the two candidates.
class KanjiSimilarSetupDataCreator5 final : public Platform::Component, public ISetupDataCreator<SetupData5> {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(KanjiSimilarSetupDataCreator5, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::KanjiFill
