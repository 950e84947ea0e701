#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

// The questions of the two particle tests, over either sentence table (a particle row or a sound-alike
// row with its "x"): one level picks the kana for the gap, judges two sentences or two pictures, finds
// the wrong kana in a sentence or writes the kana. A family names its records by aliasing these.
namespace MyProject::ChoiceCharacterQuestions {

template <class Row>
using RowPtr = std::shared_ptr<const Row>;

// Levels 1 and 2: the sentence and its two kana, in screen order.
template <class Row>
struct SetupData1 {
    int m_correctIndex = 0;
    RowPtr<Row> m_patternMaster;
    std::vector<std::string> m_choiceCharacters;
};

// Level 3: two rows of one right kana; the one at the correct index carries the right sentence.
template <class Row>
struct SetupData3 {
    int m_correctIndex = 0;
    RowPtr<Row> m_correctPatternMaster;
    std::vector<RowPtr<Row>> m_choicePatternMasters;
    std::vector<std::string> m_pairNames;
};

// Level 4: the sentence with the wrong kana, one character per entry; the wrong kana starts at the
// correct index and takes m_wrongLength characters, any of which is the answer.
template <class Row>
struct SetupData4 {
    int m_correctIndex = 0;
    std::vector<std::string> m_choiceCharacters;
    RowPtr<Row> m_patternMaster;
    int m_wrongLength = 1;
};

// Level 5: the two kana the recogniser tells apart and where the circle stands.
template <class Row>
struct SetupData5 {
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    RowPtr<Row> m_patternMaster;
    int m_hideIndex = 0;
};

// What differs between the two tables; one specialisation per row class.
template <class Row>
struct RowRules;

template <>
struct RowRules<WorkParticle1PatternMaster> {
    static const std::string& Right(const WorkParticle1PatternMaster& row) { return row.Particle(); }
    // Wrong particles other than the right one (a row listing its own would make two right sentences).
    static std::vector<std::string> Wrongs(const WorkParticle1PatternMaster& row);
    // Levels 1, 2, 5: the right particle and one wrong one, in random order.
    static std::vector<std::string> Choices(const WorkParticle1PatternMaster& row);
    // Level 4: the one-line sentence with the given particle in the gap.
    static std::string OneLine(const WorkParticle1PatternMaster& row, const std::string& kana) { return row.GetSentence2(kana); }
    static int WriteHideIndex(const WorkParticle1PatternMaster& row) { return row.HideIndex(); }
    // Level 5: the written sentence with the given text in the gap (two spaces between the parts).
    static std::string WriteSentence(const WorkParticle1PatternMaster& row, const std::string& kana) { return row.GetSentence(kana); }
    // Level 1: the shown characters (the right kana at the hide index).
    static const std::vector<std::string>& Characters(const WorkParticle1PatternMaster& row) { return row.SentenceCharacters(); }
    // Every sentence of an asked particle is the family's; its wrong particles need not be asked.
    static bool Belongs(const WorkParticle1PatternMaster&, const std::set<std::string>&) { return true; }
};

template <>
struct RowRules<WorkCorrectHiragana1PatternMaster> {
    static const std::string& Right(const WorkCorrectHiragana1PatternMaster& row) { return row.Correct(); }
    static std::vector<std::string> Wrongs(const WorkCorrectHiragana1PatternMaster& row) { return {row.Incorrect()}; }
    static std::vector<std::string> Choices(const WorkCorrectHiragana1PatternMaster& row);
    static std::string OneLine(const WorkCorrectHiragana1PatternMaster& row, const std::string& kana) { return row.GetReplacedSentence(kana); }
    static int WriteHideIndex(const WorkCorrectHiragana1PatternMaster& row) { return row.HideIndex2(); }
    static std::string WriteSentence(const WorkCorrectHiragana1PatternMaster& row, const std::string& kana);
    static const std::vector<std::string>& Characters(const WorkCorrectHiragana1PatternMaster& row) { return row.CorrectSentenceCharacters(); }
    // The table also holds look-alike pairs (は against ほ): a row is the family's only when both its kana
    // are ones the family's levels ask, so a sound-alike question never offers a look-alike.
    static bool Belongs(const WorkCorrectHiragana1PatternMaster& row, const std::set<std::string>& asked) {
        return asked.contains(row.Correct()) && asked.contains(row.Incorrect());
    }
};

// The faults of one sentence row that its questions could not show right, each naming the table and the
// row; empty when it is sound.
std::vector<std::string> RowFaults(const std::string& table, int rowIndex, const WorkParticle1PatternMaster& row);
std::vector<std::string> RowFaults(const std::string& table, int rowIndex, const WorkCorrectHiragana1PatternMaster& row);

// The question drawer of one level family over its two tables. Load refuses tables a level could not
// draw from, naming table, row and fault.
template <class Row>
class Creator final {
public:
    using Table = MasterTableObject<Row>;
    using LevelTable = ComprehensionTestLevelMasterTableObject;

    Creator(std::shared_ptr<const LevelTable> levels, std::shared_ptr<const Table> rows);

    // Every fault of the level rows and of the sentence rows they draw from (level 3 needs two rows of
    // each kana without a wide picture).
    static std::vector<std::string> Faults(const LevelTable& levels, const std::string& levelTable, const Table& rows, const std::string& rowTable);

    // Every kana the level rows ask.
    static std::set<std::string> Asked(const LevelTable& levels);

    SetupData1<Row> Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData3<Row> Create3(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData4<Row> Create4(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData5<Row> Create5(const ComprehensionTestWorkPatternSetupData& setupData) const;

private:
    std::vector<const Row*> Candidates(const ComprehensionTestWorkPatternSetupData& setupData, std::string& right) const;
    RowPtr<Row> Hold(const Row* row) const { return RowPtr<Row>(m_rows, row); }

    std::shared_ptr<const LevelTable> m_levels;
    std::shared_ptr<const Table> m_rows;
};

extern template class Creator<WorkParticle1PatternMaster>;
extern template class Creator<WorkCorrectHiragana1PatternMaster>;

}  // namespace MyProject::ChoiceCharacterQuestions
