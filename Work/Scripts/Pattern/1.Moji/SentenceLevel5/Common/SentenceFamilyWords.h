#pragma once
#include <string>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"

// The words the counter, sound-word and time-word sentences are made of, each refused with
// MasterDataException naming the row (where) when the row cannot give it.
namespace MyProject::SentenceLevel5::SentenceFamilyWords {

// Nothing when why is empty (a fault function found the row fine), else the row refused.
void Refuse(const std::string& where, const std::string& why);

// The number read with its counter (さんびき).
std::string Reading(HowToCountType type, int number, const std::string& where);
// A counter row as its sentence shows it: "<subject>が", its reading and the existence verb of its
// counter.
struct CounterSentence {
    std::string subject;
    std::string reading;
    std::string verb;
};
CounterSentence Counter(const SentencePartners::CounterRow& row, const std::string& where);
// The same of the drawn row, refused first when CounterFault finds it cannot be asked.
CounterSentence DrawnCounter(const SentencePartners::CounterRow& row, const std::string& where);
// Every wrong counter the row lists is a counter of these sentences (not NONE, not 回).
void CheckWrongCounters(const SentencePartners::CounterRow& row, const std::string& where);

// The time word of the row (あした ... きのう).
std::string TimeWord(const SentencePartners::TimeRow& row, const std::string& where);

}  // namespace MyProject::SentenceLevel5::SentenceFamilyWords
