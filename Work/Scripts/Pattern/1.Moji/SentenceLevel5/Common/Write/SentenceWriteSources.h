#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

namespace MyProject {
class WorkSentenceAdjective3PatternMaster;
class WorkSentenceParticle2PatternMaster;
class WorkSentenceVerb1PatternMaster;
}  // namespace MyProject

// The sentence sources, one per pattern table and asked word; each throws ArgumentException for a row
// that cannot make its task (an empty word, a place outside the word, a wrong character that is right).
namespace MyProject::SentenceWrite::Sources {

// Three words on three lines; the adjective's last character, told apart from its wrong form's.
WriteTask Adjective3Adjective(const WorkSentenceAdjective3PatternMaster& row, Draw draw);
// Two word-and-particle lines and the verb; the first character of the first or the second particle.
WriteTask Particle2Particle1(const WorkSentenceParticle2PatternMaster& row, Draw draw);
WriteTask Particle2Particle2(const WorkSentenceParticle2PatternMaster& row, Draw draw);
// The same lines from the verb rows; the verb's first character, written alone.
WriteTask Verb1Verb(const WorkSentenceVerb1PatternMaster& row, Draw draw);

}  // namespace MyProject::SentenceWrite::Sources
