#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SourceRegistry.h"

namespace MyProject::TwoPictureSentence {

const Source& FindSource(const std::string& name) { return SentenceChoice::FindSource(ShippedSources(), name, "two-picture sentence"); }

std::vector<std::string> SourceNames() { return SentenceChoice::SourceNames(ShippedSources()); }

}  // namespace MyProject::TwoPictureSentence
