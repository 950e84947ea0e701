/*
 * Looks sources up by name and lists their names, both over the one map of ShippedSources, so an
 * entry added there reaches both.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"

namespace MyProject::TwoPictureSentence {

const Source& FindSource(const std::string& name) { return SentenceLevel5::SourceRegistry::Find(ShippedSources(), name, "two-picture sentence"); }

std::vector<std::string> SourceNames() { return SentenceLevel5::SourceRegistry::Names(ShippedSources()); }

}  // namespace MyProject::TwoPictureSentence
