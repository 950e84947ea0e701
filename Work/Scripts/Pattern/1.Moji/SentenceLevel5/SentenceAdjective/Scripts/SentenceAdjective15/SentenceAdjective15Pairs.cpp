/*
 * Turns one table row of two subject-and-adjective pairs into the texts of a screen, and tells why
 * a row cannot serve. PairFault returns the reason as text, and Draw repeats none of its checks.
 * Draw makes two separate random choices, the order of the pairs and the adjective both sentences
 * share.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective15/SentenceAdjective15Pairs.h"

#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"

namespace MyProject::SentenceAdjective::SentenceAdjective15 {

std::string PairFault(const MasterTableObject<AdjectiveRow>&, const AdjectiveRow& row) {
    for (size_t i = 0; i < 2; ++i) {
        const std::string pair = " of pair " + std::to_string(i + 1);
        if (row.SpritePaths().at(i).empty() || row.Subjects().at(i).empty() || row.Adjectives().at(i).empty())
            return "no picture, subject or adjective" + pair + ", so the other pair has no partner";
    }
    // The loop has already read both places with at(), so plain indexing stays in range.
    const std::string& first = row.Adjectives()[0];
    const std::string& second = row.Adjectives()[1];
    if (first == second) return "both adjectives are \"" + first + "\", so both pairs would be right";
    return {};
}

AdjectivePairs Draw(const MasterTableObject<AdjectiveRow>&, const AdjectiveRow& row) {
    AdjectivePairs pairs;
    // The address is kept, not a copy, so the row must outlive the returned pairs.
    pairs.row = &row;
    pairs.orderIndex = Sorvel::RandomUtils::Range(0, 2);
    // Drawn apart from the order, so the right pair stands at either place as often.
    pairs.adjective = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Adjectives());
    for (size_t i = 0; i < 2; ++i) {
        // With orderIndex 1, position 0 takes pair 1 and position 1 takes pair 0.
        const size_t pair = pairs.PairAt(i);
        pairs.adjectives[i] = row.Adjectives().at(pair);
        pairs.voiceFileNames[i] = row.VoiceFileNames().at(pair);
        // The shared adjective goes in here, not the pair's own, so the right position is the one
        // where adjectives[i] equals adjective.
        pairs.sentences[i] = row.Subjects().at(pair) + row.Particles().at(pair) + "\n" + ColorTagExtensionMethods::MarkAsRed(pairs.adjective);
    }
    return pairs;
}

}  // namespace MyProject::SentenceAdjective::SentenceAdjective15
