#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

namespace MyProject {
class WorkSentenceAdjective1PatternMaster;
class WorkSentenceAdjective2PatternMaster;
class WorkSentenceAdjective3PatternMaster;
class WorkSentenceParticle1PatternMaster;
class WorkSentenceParticle2PatternMaster;
class WorkSentenceVerb1PatternMaster;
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

}  // namespace MyProject::SentenceWrite::Sources
