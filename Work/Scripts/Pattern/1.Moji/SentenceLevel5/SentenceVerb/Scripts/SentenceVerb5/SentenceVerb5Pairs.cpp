/*
 * Finds rows that can stand beside a drawn verb row and builds the question from the two. Partners
 * does the search, PartnerFault reports when it finds none, and Draw picks one partner, the order
 * and the shown verb.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Pairs.h"

#include <algorithm>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::SentenceVerb::SentenceVerb4 {

std::vector<const VerbRow*> Partners(const MasterTableObject<VerbRow>& table, const VerbRow& row) {
    const std::vector<std::string>& wrong = row.IncorrectVerbs();
    std::vector<const VerbRow*> partners;
    // The first test still matters if the wrong verbs include the row's own: with verb "eat" and
    // wrong verbs {"drink", "eat"}, only "drink" rows pass. Two rows of one verb would both be
    // right.
    for (const VerbRow& other : table)
        if (other.Verb() != row.Verb() && std::find(wrong.begin(), wrong.end(), other.Verb()) != wrong.end()) partners.push_back(&other);
    return partners;
}

std::string PartnerFault(const MasterTableObject<VerbRow>& table, const VerbRow& row) {
    return Partners(table, row).empty() ? "no row has one of its wrong verbs to stand beside it" : std::string();
}

VerbPairs Draw(const MasterTableObject<VerbRow>& table, const VerbRow& row) {
    const VerbRow* partner = Sorvel::EnumerableExtensionMethods::ElementAtRandom(Partners(table, row));
    // Reached when the partner list is empty; a row that passed PartnerFault against the same
    // table does not get here.
    if (!partner) throw Platform::InvalidOperationException("verb row " + std::to_string(row.PatternId()) + ": " + PartnerFault(table, row));
    VerbPairs pairs;
    pairs.rows = {&row, partner};
    Sorvel::EnumerableExtensionMethods::Shuffle(pairs.rows);
    // Taken from either row, so the right picture may be the partner's and not the drawn row's.
    pairs.verb = Sorvel::EnumerableExtensionMethods::ElementAtRandom(std::vector<std::string>{pairs.rows[0]->Verb(), pairs.rows[1]->Verb()});
    // Both sentences end in the shown verb, not their own: rows of "eat" and "drink" with "drink"
    // chosen both show "drink".
    for (size_t i = 0; i < 2; ++i)
        pairs.sentences[i] =
            pairs.rows[i]->WordParticle1() + "  " + pairs.rows[i]->WordParticle2() + "\n" + ColorTagExtensionMethods::MarkAsRed(pairs.verb);
    return pairs;
}

}  // namespace MyProject::SentenceVerb::SentenceVerb4
