/*
 * Builds the two panels of a counter or sound-word task from the drawn row and a partner row of
 * the same table. Both sentences carry the same counted reading or the same sound word, and a
 * panel is right when that word belongs to its row. The panel functions do not check the row
 * themselves; the matching Fault functions tell beforehand why a row cannot make such a pair, with
 * an empty text meaning it can.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/CounterSoundPanels.h"

#include <algorithm>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceWordFaults.h"

namespace MyProject::TwoPictureSentence {

namespace {

using CounterRow = SentencePartners::CounterRow;
using SoundRow = SentencePartners::SoundRow;

constexpr const char* kGap = "  ";

std::string Red(const std::string& word) { return ColorTagExtensionMethods::MarkAsRed(word); }

// The drawn row and the other in random order, each panel's sentence made by sentence(row) and judged by isRight(row).
template <class Row, class Sentence, class IsRight>
std::array<Panel, 2> Panels(const Row& drawn, const Row& other, Sentence sentence, IsRight isRight) {
    // Shuffles pointers, not copies, so sentence and isRight receive the table's own rows and can
    // compare them by address.
    std::vector<const Row*> rows = {&drawn, &other};
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    std::array<Panel, 2> panels;
    for (size_t i = 0; i < 2; ++i) panels[i] = {rows[i], sentence(*rows[i]), rows[i]->VoiceFileName(), isRight(*rows[i])};
    return panels;
}

}  // namespace

// Particle and reading come from the drawn row, subject and verb from the panel's own. If the
// drawn row reads さんびき, both panels say さんびき, each with its own subject and the existence verb of
// its own counter.
std::string CounterSentence(const CounterRow& row, const CounterRow& drawn) {
    const std::string reading = SentencePartners::CounterText(drawn.HowToCountType(), drawn.Count());
    return row.Subject() + SentencePartners::CountedParticle(drawn) + "\n" + Red(reading) + kGap + Red(SentenceHowToCountUtils::GetVerb(row.HowToCountType()));
}

std::array<Panel, 2> CounterPanels(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    const CounterRow& partner = SentencePartners::DrawCounterPartner(table, row, /*mutual*/ true);
    // Right means being the drawn row itself, compared by address, so a partner with equal
    // contents would still be wrong.
    return Panels(row, partner, [&](const CounterRow& r) { return CounterSentence(r, row); }, [&](const CounterRow& r) { return &r == &row; });
}

std::string CounterPanelsFault(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    if (std::string why = SentencePartners::WrongCountersFault(row); !why.empty()) return why;
    // A counter listed among its own wrong ones would be right and wrong at once. This runs before
    // the partner check, so the row's own fault is the one reported.
    if (std::ranges::find(row.IncorrectHowToCountTypes(), row.HowToCountType()) != row.IncorrectHowToCountTypes().end())
        return "its own counter is listed among its wrong ones";
    return SentencePartners::CounterPartnerFault(table, row);
}

// Sound word and second particle come from the correct row; subject, first particle and verb stay
// the panel's own. The red mark covers the whole second line, gap included.
std::string SoundSentence(const SoundRow& row, const SoundRow& correct) {
    return row.Subject() + row.Particle1() + "\n" + Red(correct.Onomatopoeia() + correct.Particle2() + kGap + row.Verb());
}

std::array<Panel, 2> SoundPanels(const MasterTableObject<SoundRow>& table, const SoundRow& row) {
    const SoundRow& partner = SentencePartners::DrawSoundPartner(table, row);
    const std::vector<const SoundRow*> both = {&row, &partner};
    // Either row may supply the sound word, so the drawn row's panel can be the wrong one, unlike
    // in CounterPanels.
    const SoundRow& correct = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(both, nullptr);
    return Panels(row, partner, [&](const SoundRow& r) { return SoundSentence(r, correct); },
                  [&](const SoundRow& r) { return r.Onomatopoeia() == correct.Onomatopoeia(); });
}

std::string SoundPanelsFault(const MasterTableObject<SoundRow>& table, const SoundRow& row) {
    // Looks at the row's stored wrong word first: an empty one, or one equal to the right word, is
    // reported before any partner is considered.
    if (std::string why = SentenceChoice::WrongWordFault(row.Onomatopoeia(), row.IncorrectOnomatopoeia(), "sound word"); !why.empty()) return why;
    return SentencePartners::SoundPartnerFault(table, row);
}

}  // namespace MyProject::TwoPictureSentence
