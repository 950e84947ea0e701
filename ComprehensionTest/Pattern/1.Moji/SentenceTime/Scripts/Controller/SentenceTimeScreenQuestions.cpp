// What the shared screens show of a time-word question: the sentence choice screens (levels 1, 2, 6 and 7;
// the row's ask_time asks the time word, else the verb) and the written level (5).
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupDataCreator/SentenceTimeSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::SentenceTime {

SentenceChoice::Question SetupDataCreator1::CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const bool askTime = setupData.Row().Bool("ask_time");
    const SetupData1 record = Create(setupData);
    const PatternRow& row = *record.m_correctPatternMaster;
    SentenceChoice::Question question = ChoiceRecord::Make<SentenceChoice::Question>(record, record.m_correctIndex, record.m_choicePatternMasters);
    question.picture = &row;
    // The time-word gap keeps the picture's backing as it is.
    question.backing = askTime ? nullptr : &row;
    question.parts = {TimeWord(row), row.Subject(), row.Target(), row.Verb()};
    question.asked = askTime ? 0 : 3;
    for (const PatternRow* choice : record.m_choicePatternMasters) {
        const std::string part = askTime ? TimeWord(*choice) : choice->Verb();
        question.words.push_back(part);
        // Every part but the asked one comes from the question row, so the sentences differ only in the red part.
        const std::string red = ColorTagExtensionMethods::MarkAsRed(part);
        question.sentences.push_back((askTime ? red : TimeWord(row)) + "  " + row.Subject() + "  " + row.Target() + "  " + (askTime ? row.Verb() : red));
    }
    question.answer = askTime ? TimeWord(row) : row.Verb();
    question.voice = row.VoiceFileName();
    return question;
}

WriteWord::Question SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const PatternRow* row = record.m_patternMaster;
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {row};
    // The time word opens the sentence: its place in the word is its place in the sentence.
    question.circleIndex = hideIndex;
    question.written = [row, hideIndex](const std::string& character) {
        return TwoLineSentence(Sorvel::StringExtensionMethods::ReplaceAt(TimeWord(*row), hideIndex, character), *row, row->Verb());
    };
    return question;
}

}  // namespace MyProject::SentenceTime
