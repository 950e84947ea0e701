#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordSources.h"

namespace MyProject {
class WorkSentenceAdjective1PatternMaster;
class WorkSentenceAdjective2PatternMaster;
class WorkSentenceParticle1PatternMaster;
class WorkSentenceParticle2PatternMaster;
class WorkSentenceSubject2PatternMaster;
class WorkSentenceSubject1PatternMaster;
class WorkSentenceVerb1PatternMaster;
}  // namespace MyProject

// The sources over the sentence tables of the word-class works, by table and asked word. The draws
// of two-sentence tasks shuffle the pair; the row of the drawn id keeps its own picture and voice.
namespace MyProject::DragWord::TableSources {

// One sentence: the subject's blank, the particle and the adjective's blank.
Task SubjectAndAdjective(const WorkSentenceAdjective1PatternMaster& row);

// The adjective's stem blank and its ending on one line, the noun's blank on the next.
Task AdjectiveAndNoun(const WorkSentenceAdjective1PatternMaster& row);

// The row's two sentences in random order, each under its own picture with its adjective as the blank.
Task AdjectivePair(const WorkSentenceAdjective2PatternMaster& row);

// The drawn row and its group partner, each with its particle as the blank; the drawn row's picture.
Task ParticlePair(const MasterTableObject<WorkSentenceParticle1PatternMaster>& table, const std::string& tableName, int patternId);
void CheckParticlePairs(const MasterTableObject<WorkSentenceParticle1PatternMaster>& table, const std::string& tableName);

// One sentence in two lines: the first word's blank and its particle, then the second word's blank,
// its particle and the verb.
Task TwoSubjects(const WorkSentenceSubject2PatternMaster& row);

// A row whose wrong word is its right one (a choice between them would have two right answers); an
// empty text when there is none. The verb rows drop their own verb from their wrong ones as they load.
std::string WrongWordFault(const WorkSentenceAdjective1PatternMaster& row);
std::string WrongWordFault(const WorkSentenceAdjective2PatternMaster& row);
std::string WrongWordFault(const WorkSentenceParticle1PatternMaster& row);
std::string WrongWordFault(const WorkSentenceParticle2PatternMaster& row);
std::string WrongWordFault(const WorkSentenceSubject1PatternMaster& row);

// One sentence in two lines: subject 1 and the first particle's blank, then subject 2, the second
// particle's blank and the verb.
Task TwoParticles(const WorkSentenceParticle2PatternMaster& row);

// The drawn row and its group partner, each with its subject as the blank; the drawn row's picture.
Task SubjectPair(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName, int patternId);
void CheckSubjectPairs(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName);

// One sentence: the first word with its particle, the second word's blank, the second particle and
// the verb's blank.
Task WordAndVerb(const WorkSentenceVerb1PatternMaster& row);

// The drawn row and a row whose verb is one of its wrong verbs, each with its verb as the blank and
// its own picture.
Task VerbPair(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const std::string& tableName, int patternId);
void CheckVerbPairs(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const std::string& tableName);

}  // namespace MyProject::DragWord::TableSources
