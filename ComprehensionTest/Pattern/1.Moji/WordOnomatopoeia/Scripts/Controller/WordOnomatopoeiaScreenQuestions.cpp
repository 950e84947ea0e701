// What the shared screens show of an onomatopoeia question: the word choice screens (levels 1, 2 and 4; the
// title case is "animal" for an animal's cry, else "other") and the written level (5).
#include <string>
#include <vector>
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/SetupDataCreator/WordOnomatopoeiaSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::WordOnomatopoeia {

namespace {
// Puts the same row in the first two slots of the item, then its word and voice file name. The row
// is dereferenced, so it must not be null.
WordChoice::Item ItemOf(const WordRow* row) { return WordChoice::Item{row, row, row->Onomatopoeia(), row->ShortVoiceFileName()}; }
}  // namespace

// Turns one record, drawn or reviewed by Create, into the form the shared screens read. Choices
// and captions are both filled in record order, so position i means the same button in each.
WordChoice::Question SetupDataCreator1::CreateWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    std::vector<std::string> words;
    for (const WordRow* row : record.m_choicePatternMasters) words.push_back(row->Onomatopoeia());
    // The words must stand in choice order because the right index counts positions in that order:
    // with words A, B and index 1, B is right.
    WordChoice::Question question = ChoiceRecord::Make<WordChoice::Question>(record, record.m_correctIndex, words);
    for (const WordRow* row : record.m_choicePatternMasters) question.choices.push_back(ItemOf(row));
    for (const WordRow* row : record.m_pairPatternMasters) question.captions.push_back(ItemOf(row));
    question.titleCase = record.m_correctPatternMaster->IsAnimal() ? "animal" : "other";
    return question;
}

// Builds the written question from the single word row; the circle stands at the hidden
// character's position.
WriteWord::Question SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const std::string word = record.m_patternMaster->Onomatopoeia();
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {record.m_patternMaster};
    question.circleIndex = hideIndex;
    // Word and index are captured by value because the record ends with this function while the
    // callback lives on in the question. With わんわん and index 2, writing れ gives わんれん.
    question.written = [word, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(word, hideIndex, character); };
    return question;
}

}  // namespace MyProject::WordOnomatopoeia
