// The adjective test's framed-blank questions as the sentence tests' blank screen asks them.
#include <string>
#include <utility>
#include <vector>
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupDataCreator/SentenceAdjectiveSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::SentenceAdjective {

namespace {

using Row = WorkSentenceAdjective3PatternMaster;

// A choice fills the blank when its text is the right one.
template <class Record>
SentenceBlank::Drawn BlankOf(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const std::vector<std::string>& choices,
                             const std::string& correct) {
    const Row& row = *record.m_patternMaster;
    SentenceBlank::Drawn drawn = SentenceBlank::DrawnOf(setupData, record, choices);
    drawn.picture = &row;
    drawn.background = &row;
    for (const std::string& choice : choices) drawn.fills.push_back(choice == correct);
    drawn.answer = correct;
    drawn.voice = row.VoiceFileName();
    return drawn;
}

}  // namespace

// Level 1: the adjective is the blank; the row is laid out with the longer adjective in it.
SentenceBlank::Drawn SetupDataCreator1::DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    const Row& row = *record.m_patternMaster;
    SentenceBlank::Drawn drawn = BlankOf(setupData, record, record.m_choiceAdjectives, record.m_correctAdjective);
    drawn.parts = row.Words();
    drawn.blank = static_cast<size_t>(row.AdjectiveIndex());
    drawn.laidOutWith = Sorvel::StringExtensionMethods::MaxByLength(record.m_choiceAdjectives);
    return drawn;
}

// Level 3: the stem stays in its slot; the kana after it is the blank.
SentenceBlank::Drawn SetupDataCreator5::DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const Row& row = *record.m_patternMaster;
    SentenceBlank::Drawn drawn = BlankOf(setupData, record, record.m_choiceCharacters, record.m_correctCharacter);
    if (row.AdjectiveIndex() == 0) {
        drawn.parts = {Sorvel::StringExtensionMethods::RemoveAtLast(row.Word1(), 0), record.m_correctCharacter, row.Word2(), row.Word3()};
    } else if (row.AdjectiveIndex() == 1) {
        drawn.parts = {row.Word1(), Sorvel::StringExtensionMethods::RemoveAtLast(row.Word2(), 0), record.m_correctCharacter, row.Word3()};
    } else {
        throw Platform::InvalidOperationException("sentence " + std::to_string(row.PatternId()) + ": the kana level needs the adjective as word 1 or 2");
    }
    drawn.blank = static_cast<size_t>(row.AdjectiveIndex()) + 1;
    drawn.laidOutWith = record.m_correctCharacter;
    return drawn;
}

}  // namespace MyProject::SentenceAdjective
