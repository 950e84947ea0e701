#pragma once
#include <array>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkSentenceVerb1PatternMaster;
}

// The two picture-and-sentence pairs of the verb pairing screen: the drawn row and a row whose verb is
// one of its wrong verbs, in random order, both sentences ending in the same red verb, which fits one.
namespace MyProject::SentenceVerb::SentenceVerb4 {

using VerbRow = WorkSentenceVerb1PatternMaster;

struct VerbPairs {
    std::array<const VerbRow*, 2> rows{};  // pair i's row: its picture and the start of its sentence
    std::string verb;                      // the verb both sentences end in
    std::array<std::string, 2> sentences;
};

// The rows that may stand beside row: another verb, one of row's wrong verbs.
std::vector<const VerbRow*> Partners(const MasterTableObject<VerbRow>& table, const VerbRow& row);
// Why row cannot be shown (no partner); an empty text when it can.
std::string PartnerFault(const MasterTableObject<VerbRow>& table, const VerbRow& row);
// InvalidOperationException when row has no partner.
VerbPairs Draw(const MasterTableObject<VerbRow>& table, const VerbRow& row);

}  // namespace MyProject::SentenceVerb::SentenceVerb4
