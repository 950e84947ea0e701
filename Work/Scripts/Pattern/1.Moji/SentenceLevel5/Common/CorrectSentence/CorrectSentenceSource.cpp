/*
 * Looks a source up by name and lists the known names, passing the one map of ShippedSources to
 * the shared registry helpers for both.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSource.h"

#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"

namespace MyProject::CorrectSentence {

const Source& FindSource(const std::string& name) { return SentenceLevel5::SourceRegistry::Find(ShippedSources(), name, "sentence choice"); }

std::vector<std::string> SourceNames() { return SentenceLevel5::SourceRegistry::Names(ShippedSources()); }

}  // namespace MyProject::CorrectSentence
