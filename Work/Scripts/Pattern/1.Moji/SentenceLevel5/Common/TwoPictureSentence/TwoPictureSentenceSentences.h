#pragma once
#include <array>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

namespace MyProject {
class WorkSentenceParticle2PatternMaster;
class WorkSentenceSubject2PatternMaster;
}  // namespace MyProject

// The three-line panel sentences of each table, with their two marked words in red, and why a row
// cannot be drawn (an empty text when it can).
namespace MyProject::TwoPictureSentence {

// Subject1 + particle, Subject2 + particle, Verb, one a line; exchanged puts each particle in the other's place.
std::string ParticleSentence(const WorkSentenceParticle2PatternMaster& row, bool exchanged);
std::string ParticleFault(const MasterTableObject<WorkSentenceParticle2PatternMaster>& table, const WorkSentenceParticle2PatternMaster& row);
std::array<Panel, 2> ParticlePanels(const MasterTableObject<WorkSentenceParticle2PatternMaster>& table, const WorkSentenceParticle2PatternMaster& row);

// Subject1 + particle, Subject2 + particle, Verb, one a line, the subjects red; exchanged puts each
// subject in the other's place. The second row is drawn by the particles, as for the particle table.
std::string SubjectSentence(const WorkSentenceSubject2PatternMaster& row, bool exchanged);
std::string SubjectFault(const MasterTableObject<WorkSentenceSubject2PatternMaster>& table, const WorkSentenceSubject2PatternMaster& row);
std::array<Panel, 2> SubjectPanels(const MasterTableObject<WorkSentenceSubject2PatternMaster>& table, const WorkSentenceSubject2PatternMaster& row);

}  // namespace MyProject::TwoPictureSentence
