/*
 * Turns counter rows and time rows into the words their sentences show, and makes the failures it
 * expects into refusals that name the row. Fault texts pass through Refuse, while exceptions from
 * the reading and verb lookups are caught and raised again through Reject under the caller's
 * `where`. Counter looks words up without asking CounterFault; DrawnCounter puts that check in
 * front.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceFamilyWords.h"

#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"

namespace MyProject::SentenceLevel5::SentenceFamilyWords {

void Refuse(const std::string& where, const std::string& why) {
    if (!why.empty()) SentenceSourceRows::Reject(where, why);
}

std::string Reading(HowToCountType type, int number, const std::string& where) {
    try {
        return SentencePartners::CounterText(type, number);
    } catch (const MasterDataException& e) {
        // Reject is [[noreturn]], so this path needs no return value. The caught text becomes the
        // reason after `where`.
        SentenceSourceRows::Reject(where, e.what());
    }
}

CounterSentence Counter(const SentencePartners::CounterRow& row, const std::string& where) {
    // Made outside the try below, because Reading already refuses with the row named; the handler
    // there is for a counter that has no existence verb.
    const std::string reading = Reading(row.HowToCountType(), row.Count(), where);
    try {
        return {row.Subject() + SentencePartners::CountedParticle(row), reading, SentenceHowToCountUtils::GetVerb(row.HowToCountType())};
    } catch (const Platform::ArgumentOutOfRangeException&) {
        SentenceSourceRows::Reject(where, "row " + std::to_string(row.PatternId()) + ": counter " +
                                              std::to_string(static_cast<int>(row.HowToCountType())) + " has no existence verb");
    }
}

CounterSentence DrawnCounter(const SentencePartners::CounterRow& row, const std::string& where) {
    Refuse(where, SentencePartners::CounterFault(row));
    return Counter(row, where);
}

void CheckWrongCounters(const SentencePartners::CounterRow& row, const std::string& where) {
    // An empty list passes, and the first bad entry ends the check. The message shows the enum's
    // number.
    for (HowToCountType type : row.IncorrectHowToCountTypes())
        if (type == HowToCountType::NONE || type == HowToCountType::KAI)
            SentenceSourceRows::Reject(where, "wrong counter " + std::to_string(static_cast<int>(type)) + " is none of these sentences' counters");
}

std::string TimeWord(const SentencePartners::TimeRow& row, const std::string& where) {
    Refuse(where, SentencePartners::TimeWordFault(row));
    return SentenceTime::TimeTypeExtensionMethods::GetText(row.TimeType());
}

}  // namespace MyProject::SentenceLevel5::SentenceFamilyWords
