#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSource.h"

namespace MyProject {
class WorkSentenceHowToCount1PatternMaster;
class WorkSentenceOnomatopoeia1PatternMaster;
class WorkSentenceTime1PatternMaster;
}  // namespace MyProject

// The one-picture sentence choice over the counter, sound-word and time-word tables: a row's right
// sentence and every wrong sentence it may show (each as often as it is drawn), and why a row cannot
// be shown (an empty text when it can). A wrong sentence equal to the right one would put two right
// buttons on the screen, so such a row is refused too.
namespace MyProject::CorrectSentence {

struct Choices {
    std::string correct;
    std::vector<std::string> wrongs;
};

using CounterTable = MasterTableObject<WorkSentenceHowToCount1PatternMaster>;
using SoundTable = MasterTableObject<WorkSentenceOnomatopoeia1PatternMaster>;
using TimeTable = MasterTableObject<WorkSentenceTime1PatternMaster>;

// Subject が, the number read with its counter in red, its existence verb; a wrong one for each wrong
// counter of the row other than its own, with that counter's verb.
Choices HowToCount2(const CounterTable& table, const WorkSentenceHowToCount1PatternMaster& row);
std::string HowToCount2Fault(const CounterTable& table, const WorkSentenceHowToCount1PatternMaster& row);

// The same right sentence; the wrong ones read one more and one less, those from 1 to 9.
Choices HowToCount8(const CounterTable& table, const WorkSentenceHowToCount1PatternMaster& row);
std::string HowToCount8Fault(const CounterTable& table, const WorkSentenceHowToCount1PatternMaster& row);

// Subject and particle, the sound word in red with its particle, the verb; the wrong one has the row's
// wrong sound word.
Choices Onomatopoeia2(const SoundTable& table, const WorkSentenceOnomatopoeia1PatternMaster& row);
std::string Onomatopoeia2Fault(const SoundTable& table, const WorkSentenceOnomatopoeia1PatternMaster& row);

// Time word, subject, target, the verb in red; the wrong one has the verb of the row that
// IncorrectPatternId names.
Choices Time2(const TimeTable& table, const WorkSentenceTime1PatternMaster& row);
std::string Time2Fault(const TimeTable& table, const WorkSentenceTime1PatternMaster& row);

// The time word in red, subject, target, verb; the wrong one has the time word of the row that
// IncorrectPatternId names.
Choices Time5(const TimeTable& table, const WorkSentenceTime1PatternMaster& row);
std::string Time5Fault(const TimeTable& table, const WorkSentenceTime1PatternMaster& row);

// The sources of these tables by the names rows give them, for ShippedSources.
void AddCounterSoundTimeSources(Sources& sources);

}  // namespace MyProject::CorrectSentence
