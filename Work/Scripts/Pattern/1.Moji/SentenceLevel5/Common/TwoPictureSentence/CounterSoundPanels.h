#pragma once
#include <array>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

namespace MyProject {
class WorkSentenceHowToCount1PatternMaster;
class WorkSentenceOnomatopoeia1PatternMaster;
}  // namespace MyProject

// The two-line panel sentences over the counter and sound-word tables: both panels carry the same red
// counter reading or sound word, each with its own subject and verb, so it fits one picture only.
namespace MyProject::TwoPictureSentence {

// Subject が, then the drawn row's number and counter in red and, in red, the existence verb of the
// panel row's own counter.
std::string CounterSentence(const WorkSentenceHowToCount1PatternMaster& row, const WorkSentenceHowToCount1PatternMaster& drawn);
// The drawn row beside a row of its category with one of its wrong counters (same count and another
// picture where there is one, listing the drawn counter as wrong in turn), never itself; the drawn
// row's panel is the right one.
std::array<Panel, 2> CounterPanels(const MasterTableObject<WorkSentenceHowToCount1PatternMaster>& table,
                                   const WorkSentenceHowToCount1PatternMaster& row);
// Besides a counter, a reading and a partner, a row may not list its own counter as wrong: a partner
// of that counter would read right as well.
std::string CounterPanelsFault(const MasterTableObject<WorkSentenceHowToCount1PatternMaster>& table,
                               const WorkSentenceHowToCount1PatternMaster& row);

// Subject and particle, then in one red mark the right row's sound word and particle and the panel
// row's own verb.
std::string SoundSentence(const WorkSentenceOnomatopoeia1PatternMaster& row, const WorkSentenceOnomatopoeia1PatternMaster& correct);
// The drawn row beside a row whose sound word is its wrong one; the right row is drawn from the two
// apart from their order, so it is either as often.
std::array<Panel, 2> SoundPanels(const MasterTableObject<WorkSentenceOnomatopoeia1PatternMaster>& table,
                                 const WorkSentenceOnomatopoeia1PatternMaster& row);
// A wrong sound word that is the right one (both panels would read right), or no partner.
std::string SoundPanelsFault(const MasterTableObject<WorkSentenceOnomatopoeia1PatternMaster>& table,
                             const WorkSentenceOnomatopoeia1PatternMaster& row);

}  // namespace MyProject::TwoPictureSentence
