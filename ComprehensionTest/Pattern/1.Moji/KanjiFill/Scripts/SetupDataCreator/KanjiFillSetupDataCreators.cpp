#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillSetupDataCreators.h"
#include <algorithm>
#include <memory>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillRows.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::KanjiFill {

PLATFORM_REGISTER_COMPONENT(KanjiFillSetupDataCreator1, KanjiFillSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(KanjiSimilarSetupDataCreator1, KanjiSimilarSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(KanjiFillSetupDataCreator3, KanjiFillSetupDataCreator3);
PLATFORM_REGISTER_COMPONENT(KanjiSimilarSetupDataCreator3, KanjiSimilarSetupDataCreator3);

namespace {

// A review gives back the stored record: same word, choices, order and right index; nothing is drawn.
template <class Record>
bool Reviewed(const ComprehensionTestWorkPatternSetupData& setupData, Record& record) {
    std::shared_ptr<const ChoiceIndexResultData<Record>> review;
    if (!setupData.GetReviewData(review)) return false;
    record = review->SetupData();
    return true;
}

// The word among its wrong spellings, each read as the right word.
SetupData1 Spellings(const KanjiWordMaster& word, const std::string& correct, const std::vector<std::string>& wrongKanji, int choiceCount) {
    const std::string& correctName = word.KanjiWord();
    std::vector<std::string> wrongNames;
    for (const std::string& kanji : Sorvel::EnumerableExtensionMethods::RandomElements(wrongKanji, choiceCount - 1))
        wrongNames.push_back(Sorvel::StringExtensionMethods::ReplaceFirst(correctName, correct, kanji));
    const std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(wrongNames, correctName, choiceCount);
    SetupData1 record;
    record.m_kanjiWordMaster = &word;
    record.m_hideIndex = FirstIndex(word, correct);
    record.m_correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correctName) - choices.begin());
    for (const std::string& choice : choices) record.m_kanjiRubyDatasArray.push_back(Spelling(choice, word));
    return record;
}

// The word with its asked kanji hidden, and up to choiceCount kanji buttons, the right one among them.
SetupData3 Circle(const std::vector<std::string>& kanjiWords, const std::string& correct, const std::vector<std::string>& choiceCharacters, int choiceCount) {
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(choiceCharacters, correct, choiceCount);
    const KanjiWordMaster& word = RandomWord(kanjiWords);
    return SetupData3(&word, FirstIndex(word, correct), correct, std::move(choices));
}

}  // namespace

namespace {

// The common steps of every drawer after the review (which reads no table): the level row, one pattern
// the scene has not asked yet, and the level's own draw over them.
template <class Record, class Rows, class Make>
Record Draw(const ComprehensionTestWorkPatternSetupData& setupData, const Rows& rows, Make make) {
    const ComprehensionTestLevelChoiceCountMaster& level = LevelRow(*rows.levels, rows.levelsName, setupData);
    return make(PatternRow(*rows.patterns, rows.patternsName, UsedPatternIds::GetUnusedPatternId(level)), level.ChoiceCount());
}

}  // namespace

SetupData1 KanjiFillSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (SetupData1 record; Reviewed(setupData, record)) return record;
    return Draw<SetupData1>(setupData, LoadFillRows(m_masterTable, m_patternMasterTable), [](const ComprehensionTestKanjiFill1PatternMaster& pattern, int count) {
        return Spellings(RandomWord(pattern.KanjiWords()), pattern.CorrectCharacter(), pattern.IncorrectCharacters(), count);
    });
}

SetupData1 KanjiSimilarSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (SetupData1 record; Reviewed(setupData, record)) return record;
    return Draw<SetupData1>(setupData, LoadSimilarRows(m_masterTable, m_patternMasterTable), [](const ComprehensionTestKanjiSimilar1PatternMaster& pattern, int count) {
        return Spellings(RandomWord(pattern.KanjiWords()), pattern.CorrectCharacter(), {pattern.IncorrectCharacter()}, count);
    });
}

SetupData3 KanjiFillSetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (SetupData3 record; Reviewed(setupData, record)) return record;
    return Draw<SetupData3>(setupData, LoadFillRows(m_masterTable, m_patternMasterTable), [](const ComprehensionTestKanjiFill1PatternMaster& pattern, int count) {
        return Circle(pattern.KanjiWords(), pattern.CorrectCharacter(), pattern.ChoiceCharacters(), count);
    });
}

SetupData3 KanjiSimilarSetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (SetupData3 record; Reviewed(setupData, record)) return record;
    return Draw<SetupData3>(setupData, LoadSimilarRows(m_masterTable, m_patternMasterTable), [](const ComprehensionTestKanjiSimilar1PatternMaster& pattern, int count) {
        return Circle(pattern.KanjiWords(), pattern.CorrectCharacter(), {pattern.IncorrectCharacter(), pattern.CorrectCharacter()}, count);
    });
}

}  // namespace MyProject::KanjiFill
