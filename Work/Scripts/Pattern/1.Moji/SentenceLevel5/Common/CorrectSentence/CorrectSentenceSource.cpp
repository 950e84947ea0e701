#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSource.h"

#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SourceRegistry.h"

namespace MyProject::CorrectSentence {

const Source& FindSource(const std::string& name) { return SentenceChoice::FindSource(ShippedSources(), name, "sentence choice"); }

std::vector<std::string> SourceNames() { return SentenceChoice::SourceNames(ShippedSources()); }

}  // namespace MyProject::CorrectSentence
