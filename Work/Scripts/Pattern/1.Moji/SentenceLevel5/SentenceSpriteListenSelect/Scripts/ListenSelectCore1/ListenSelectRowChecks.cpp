/*
 * Builds the prefix that says where a refused row stands and throws with it, so a source's check
 * only has to supply the reason.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectRowChecks.h"

#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::ListenSelectRowChecks {

// The text ends in ": " so that a reason, or a further prefix, can be appended as it is:
// "listen-select row r1: tasks task 7: " + "no verb ids".
std::string Where(const WorkMixPatternSetupData& setupData, const std::string& path, int taskId) {
    return "listen-select row " + setupData.Row().Id() + ": " + path + " task " + std::to_string(taskId) + ": ";
}

void Refuse(const std::string& where, const std::string& what) { throw MasterDataException(where + what); }

// Emptiness is tested first, so two missing voices are reported as missing and not as equal.
void CheckVoices(const std::string& right, const std::string& wrong, const std::string& where) {
    if (right.empty() || wrong.empty()) Refuse(where, "a choice without a voice");
    if (right == wrong) Refuse(where, "the right and the wrong voice are both " + right);
}

}  // namespace MyProject::ListenSelectRowChecks
