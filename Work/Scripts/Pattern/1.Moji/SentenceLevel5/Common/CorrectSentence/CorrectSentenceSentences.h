#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSource.h"

namespace MyProject {
class WorkSentenceAdjective3PatternMaster;
class WorkSentenceParticle1PatternMaster;
class WorkSentenceParticle2PatternMaster;
class WorkSentenceSubject1PatternMaster;
class WorkSentenceSubject2PatternMaster;
class WorkSentenceVerb1PatternMaster;
}  // namespace MyProject

// How each pattern table makes the right and the wrong sentence, and why a row cannot (an empty text
// when it can): a wrong word that is missing or the same as the right one would put two right
// sentences, or a sentence with an empty red mark, on the screen.
namespace MyProject::CorrectSentence {

// The three words with the adjective in red; the wrong one has the row's wrong form in its place.
Sentences Adjective3(const MasterTableObject<WorkSentenceAdjective3PatternMaster>& table, const WorkSentenceAdjective3PatternMaster& row);
std::string Adjective3Fault(const MasterTableObject<WorkSentenceAdjective3PatternMaster>& table, const WorkSentenceAdjective3PatternMaster& row);

// The particle in red; the wrong sentence has the row's wrong particle.
Sentences Particle1(const MasterTableObject<WorkSentenceParticle1PatternMaster>& table, const WorkSentenceParticle1PatternMaster& row);
std::string Particle1Fault(const MasterTableObject<WorkSentenceParticle1PatternMaster>& table, const WorkSentenceParticle1PatternMaster& row);

// Both particles in red; the wrong sentence has them exchanged.
Sentences Particle2Exchanged(const MasterTableObject<WorkSentenceParticle2PatternMaster>& table, const WorkSentenceParticle2PatternMaster& row);
std::string Particle2ExchangedFault(const MasterTableObject<WorkSentenceParticle2PatternMaster>& table,
                                    const WorkSentenceParticle2PatternMaster& row);

// The subject in red; the wrong sentence has the row's wrong subject.
Sentences Subject1(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const WorkSentenceSubject1PatternMaster& row);
std::string Subject1Fault(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const WorkSentenceSubject1PatternMaster& row);

// Both subjects in red; the wrong sentence has them exchanged.
Sentences Subject2Exchanged(const MasterTableObject<WorkSentenceSubject2PatternMaster>& table, const WorkSentenceSubject2PatternMaster& row);
std::string Subject2ExchangedFault(const MasterTableObject<WorkSentenceSubject2PatternMaster>& table, const WorkSentenceSubject2PatternMaster& row);

// The verb in red; the wrong verb is drawn from the row's wrong verbs on every call; a row with
// none, or with an empty one, cannot be shown.
Sentences Verb1(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const WorkSentenceVerb1PatternMaster& row);
std::string Verb1Fault(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const WorkSentenceVerb1PatternMaster& row);

}  // namespace MyProject::CorrectSentence
