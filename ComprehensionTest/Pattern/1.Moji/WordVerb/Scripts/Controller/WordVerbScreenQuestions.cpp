// What the shared screens show of a verb question: the word choice screens (levels 1, 2 and 4; the title case
// is "two" for two choices, else "many") and the written level (5, the first kana).
#include <string>
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/SetupDataCreator/WordVerbSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::WordVerb {

namespace {
WordChoice::Item ItemOf(const WorkVerbPatternMaster* row) { return WordChoice::Item{row, row, row->Text(), row->VoiceFileName()}; }
}  // namespace

WordChoice::Question SetupDataCreator1::CreateWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    WordChoice::Question question = ChoiceRecord::Make<WordChoice::Question>(record, record.m_correctIndex, record.m_choicePatternMasters);
    for (const WorkVerbPatternMaster* row : record.m_choicePatternMasters) question.choices.push_back(ItemOf(row));
    for (const WorkVerbPatternMaster* row : record.m_pairPatternMasters) question.captions.push_back(ItemOf(row));
    question.titleCase = record.m_choicePatternMasters.size() == 2 ? "two" : "many";
    return question;
}

WriteWord::Question SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const std::string verb = record.m_patternMaster->Text();
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {record.m_patternMaster};
    question.circleIndex = hideIndex;
    question.written = [verb, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(verb, hideIndex, character); };
    return question;
}

}  // namespace MyProject::WordVerb
