#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

namespace MyProject {
class WorkSentenceAdjective1PatternMaster;
class WorkSentenceAdjective2PatternMaster;
class WorkSentenceAdjective3PatternMaster;
class WorkSentenceParticle1PatternMaster;
class WorkSentenceParticle2PatternMaster;
class WorkSentenceVerb1PatternMaster;
class WorkSentenceHowToCount1PatternMaster;
class WorkSentenceOnomatopoeia1PatternMaster;
class WorkSentenceTime1PatternMaster;
template <class Row>
class MasterTableObject;
}  // namespace MyProject

// The sentence sources, one per pattern table and asked word; each throws ArgumentException for a row
// that cannot make its task (an empty word, a place outside the word, a wrong character that is right).
namespace MyProject::SentenceWrite::Sources {

// Subject and particle, then the adjective on the next line; its character at HideNumber, told apart
// from the row's wrong character.
WriteTask Adjective1Adjective(const WorkSentenceAdjective1PatternMaster& row, Draw draw);
// The adjective and its suffix, then the noun on the next line; the adjective's character at HideNumber.
WriteTask Adjective1Adjective2(const WorkSentenceAdjective1PatternMaster& row, Draw draw);
// Two pictures with a sentence each, in the order draw.orderIndex gives; the first character of the
// second shown sentence's adjective (its opposite), written alone.
WriteTask Adjective2Adjective(const WorkSentenceAdjective2PatternMaster& row, Draw draw);
// Three words on three lines; the adjective's last character, told apart from its wrong form's.
WriteTask Adjective3Adjective(const WorkSentenceAdjective3PatternMaster& row, Draw draw);
// Subject and particle, then the verb on the next line; the particle's first character.
WriteTask Particle1Particle(const WorkSentenceParticle1PatternMaster& row, Draw draw);
// Two word-and-particle lines and the verb; the first character of the first or the second particle.
WriteTask Particle2Particle1(const WorkSentenceParticle2PatternMaster& row, Draw draw);
WriteTask Particle2Particle2(const WorkSentenceParticle2PatternMaster& row, Draw draw);
// The same lines from the verb rows; the verb's first character, written alone.
WriteTask Verb1Verb(const WorkSentenceVerb1PatternMaster& row, Draw draw);
// The subject, how many read with the counter, and います or あります, on three lines; the first or the
// last character of how many, written alone. A counter without its verb or reading is refused.
WriteTask HowToCount1First(const WorkSentenceHowToCount1PatternMaster& row, Draw draw);
WriteTask HowToCount1Last(const WorkSentenceHowToCount1PatternMaster& row, Draw draw);
// Subject and particle, the sound word and its particle, the verb; the sound word's first character,
// told apart from the row's wrong character, or written alone when the row gives none.
WriteTask Onomatopoeia1First(const WorkSentenceOnomatopoeia1PatternMaster& row, Draw draw);
// The time word and subject, the target, the verb; the verb's last character or the time word's first,
// told apart from that of the row its IncorrectPatternId names. The other of the two words is red
// while the circle is open.
WriteTask Time1VerbLast(const WorkSentenceTime1PatternMaster& row, const MasterTableObject<WorkSentenceTime1PatternMaster>& table, Draw draw);
WriteTask Time1TimeFirst(const WorkSentenceTime1PatternMaster& row, const MasterTableObject<WorkSentenceTime1PatternMaster>& table, Draw draw);

}  // namespace MyProject::SentenceWrite::Sources
