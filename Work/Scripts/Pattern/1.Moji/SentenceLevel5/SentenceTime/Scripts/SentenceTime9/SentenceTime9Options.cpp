/*
 * Builds the two options of the time-word question and tells beforehand whether a row can give
 * them. OptionsFault is the check for a row, and Draw then pairs it with a partner.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Options.h"

#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"

namespace MyProject::SentenceTime::SentenceTime9 {

std::string OptionSentence(const TimeRow& row) {
    return row.Subject() + "  " + row.Target() + "\n" + ColorTagExtensionMethods::MarkAsRed(row.Verb());
}

// The result keeps the address of row, so the row has to outlive it.
TimeOptions Draw(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    TimeOptions options;
    options.correct = &row;
    options.rows = {&row, &SentencePartners::DrawTimePartner(table, row)};
    // Shuffled before the sentences are built, so sentence i belongs to row i. The correct pointer
    // still names the drawn row wherever it lands.
    Sorvel::EnumerableExtensionMethods::Shuffle(options.rows);
    for (size_t i = 0; i < 2; ++i) options.sentences[i] = OptionSentence(*options.rows[i]);
    return options;
}

std::string OptionsFault(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    // Compares by enum order, with both ends allowed.
    if (row.TimeType() < TimeType::ASHITA || row.TimeType() > TimeType::KINOU) return "no time word for the title";
    // Has to pass before the next test, which reads the wrong row that a faulty row may lack.
    if (std::string why = SentencePartners::TimePartnerFault(table, row); !why.empty()) return why;
    if (SentencePartners::IncorrectTimeRow(table, row).TimeType() == row.TimeType()) return "its wrong row has the same time word";
    return {};
}

}  // namespace MyProject::SentenceTime::SentenceTime9
