#pragma once
#include <string>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordSources.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"

// The sources over the counter, sound-word and time-word sentence tables. Each has a fault function:
// why the row cannot make its task (an empty text when it can); the work refuses such a row before
// its first task. A row is refused too when its two cards could carry one word, as then either card
// would fit either blank.
namespace MyProject::DragWord::FamilySources {

using SentencePartners::CounterRow;
using SentencePartners::SoundRow;
using SentencePartners::TimeRow;

// The row and a counter partner (another counter of the same count where there is one), each under
// its own picture: "<subject>が <blank> います/あります", the blank the number with its counter.
Task CounterPair(const MasterTableObject<CounterRow>& table, const CounterRow& row);
std::string CounterPairFault(const MasterTableObject<CounterRow>& table, const CounterRow& row);

// One sentence under the row's picture: "<subject><particle> <blank> <particle> <blank>", the sound
// word and the verb.
Task SoundAndVerb(const MasterTableObject<SoundRow>& table, const SoundRow& row);
std::string SoundAndVerbFault(const MasterTableObject<SoundRow>& table, const SoundRow& row);

// The row and a row whose sound word is its wrong one, each under its own picture, the sound word
// as the blank.
Task SoundPair(const MasterTableObject<SoundRow>& table, const SoundRow& row);
std::string SoundPairFault(const MasterTableObject<SoundRow>& table, const SoundRow& row);

// The row and its IncorrectPatternId row under the picture of whichever stands first, the verb as
// the blank.
Task TimeVerbPair(const MasterTableObject<TimeRow>& table, const TimeRow& row);
std::string TimeVerbPairFault(const MasterTableObject<TimeRow>& table, const TimeRow& row);

// As TimeVerbPair with the time word as the blank.
Task TimeWordPair(const MasterTableObject<TimeRow>& table, const TimeRow& row);
std::string TimeWordPairFault(const MasterTableObject<TimeRow>& table, const TimeRow& row);

// The row and a row of another picture whose time word is that of the row's IncorrectPatternId row,
// each under its own picture in two lines: "<blank> <subject>" and "<target> <verb>".
Task TimeWordPictures(const MasterTableObject<TimeRow>& table, const TimeRow& row);
std::string TimeWordPicturesFault(const MasterTableObject<TimeRow>& table, const TimeRow& row);

}  // namespace MyProject::DragWord::FamilySources
