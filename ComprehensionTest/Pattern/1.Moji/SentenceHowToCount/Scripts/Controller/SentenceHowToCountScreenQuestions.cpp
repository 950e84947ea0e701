// The counter-word test's questions as the shared sentence screens ask them.
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupDataCreator/SentenceHowToCountSetupDataCreators.h"
#include <string>
#include <vector>
#include "ComprehensionTest/Common/ChoiceRecord/ChoiceRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

namespace {

using SentenceHowToCount::PatternRow;
using SentenceHowToCount::SentenceData;
using SentenceHowToCount::SetupData1;
using SentenceHowToCount::SetupData5;

std::vector<std::string> CountedWords(const std::vector<SentenceData>& datas) {
    std::vector<std::string> out;
    for (const SentenceData& data : datas) out.push_back(data.HowToCount());
    return out;
}

}  // namespace

// --- 1 and 2: the counted word for the slot, the sentence that counts right (the sentence choice screens) ---

SentenceChoice::Question SentenceHowToCount::SetupDataCreator1::CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    const PatternRow& row = *record.m_patternMaster;
    const std::vector<SentenceData> datas = SentenceData::Create(row, record.m_choiceHowToCountTypes);
    const SentenceData& right = datas.at(static_cast<size_t>(record.m_correctIndex));
    SentenceChoice::Question question = ChoiceRecord::Make<SentenceChoice::Question>(record, record.m_correctIndex, record.m_choiceHowToCountTypes);
    question.picture = &row;
    question.backing = &row;
    question.parts = {right.Subject(), right.HowToCount(), right.Verb()};
    question.asked = 1;
    question.words = CountedWords(datas);
    for (const SentenceData& data : datas) question.sentences.push_back(data.SinglelineSentence());
    question.answer = SentenceData(row).HowToCount();
    question.voice = row.VoiceFileName();
    return question;
}

// --- 4: the picture whose sentence counts right (the sentence tests' cards) -------------------------------

SentenceCards::Drawn SentenceHowToCount::SetupDataCreator4::Draw(const ComprehensionTestWorkPatternSetupData& setupData) const {
    return SentenceCards::DrawnOf(setupData, Create(setupData), [](const PatternRow& row) { return row.VoiceFileName(); });
}

// --- 5: a character of the counted word written by hand (on WriteWordController) ---------------------------

WriteWord::Question SentenceHowToCount::SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const SentenceData sentence(*record.m_patternMaster);
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {record.m_patternMaster};
    // The ○'s place among the shown characters: the subject with its particle, the two spaces, then the word.
    question.circleIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence.Subject()).size()) + 2 + hideIndex;
    question.written = [sentence, hideIndex](const std::string& character) { return sentence.GetReplacedSentence(hideIndex, character); };
    return question;
}

}  // namespace MyProject
