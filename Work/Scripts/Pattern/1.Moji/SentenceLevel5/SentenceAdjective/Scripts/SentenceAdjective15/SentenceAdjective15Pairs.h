#pragma once
#include <array>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkSentenceAdjective2PatternMaster;
}

// The two picture-and-sentence pairs of the adjective pairing screen: the two pairs of one row, kept or
// swapped, both sentences ending in the same red adjective, which fits one of the two pictures.
namespace MyProject::SentenceAdjective::SentenceAdjective15 {

using AdjectiveRow = WorkSentenceAdjective2PatternMaster;

struct AdjectivePairs {
    const AdjectiveRow* row = nullptr;
    int orderIndex = 0;  // 0: position i is the row's pair i; 1: swapped
    std::string adjective;  // the adjective both sentences end in
    std::array<std::string, 2> adjectives;  // position i's own adjective
    std::array<std::string, 2> voiceFileNames;
    std::array<std::string, 2> sentences;
    // The row's pair at position i.
    size_t PairAt(size_t position) const { return orderIndex == 0 ? position : 1 - position; }
};

// Why row cannot be shown (an empty text when it can): a pair without its picture, subject or
// adjective has no partner to stand beside, and two equal adjectives would make both pairs right.
std::string PairFault(const MasterTableObject<AdjectiveRow>& table, const AdjectiveRow& row);
AdjectivePairs Draw(const MasterTableObject<AdjectiveRow>& table, const AdjectiveRow& row);

}  // namespace MyProject::SentenceAdjective::SentenceAdjective15
