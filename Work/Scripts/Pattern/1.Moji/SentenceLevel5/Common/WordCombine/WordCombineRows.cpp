/*
 * Turns a sentence row into the list a child puts in order, and refuses rows that cannot make such
 * a task. CheckedRow looks the row up by pattern id and passes it to Fault, which first checks the
 * shape of the columns and then uses PlacedList to see whether the entries can be told apart. An
 * empty fault text means the row is usable, and any other text becomes the reason given to Reject.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/WordCombineRows.h"

#include <algorithm>
#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"

namespace MyProject::SentenceLevel5::WordCombine {

namespace {

std::string JoinSpaces(std::string text) {
    // The search resumes where it erased, so longer runs shrink too: three spaces become two, then
    // one.
    for (size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at)) text.erase(at, 1);
    return text;
}

// How many columns are filled, and whether the filled ones come first.
bool FilledFromTheFirst(const std::vector<std::string>& columns, size_t filled) {
    // Needs filled to be no larger than columns, or the end iterator would run past the list.
    return Sorvel::EnumerableExtensionMethods::WhereIsNotNullOrWhiteSpace(
               std::vector<std::string>(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(filled)))
               .size() == filled;
}

}  // namespace

Place PlaceOf(const std::string& name) {
    if (name == "words") return Place::WORDS;
    if (name == "particles") return Place::PARTICLES;
    throw Platform::ArgumentException("no such place to put in order: " + name);
}

std::vector<std::string> PlacedList(const WorkSentenceWordCombine1PatternMaster& row, Place place, bool joinSpaces) {
    if (place == Place::PARTICLES) {
        const std::vector<std::string>& particles = row.Particles();
        // The guard keeps an empty list from stepping back before its own start.
        return std::vector<std::string>(particles.begin(), particles.end() - (particles.empty() ? 0 : 1));
    }
    std::vector<std::string> words = row.Words();
    if (joinSpaces) std::transform(words.begin(), words.end(), words.begin(), JoinSpaces);
    return words;
}

std::string Fault(const WorkSentenceWordCombine1PatternMaster& row, Place place) {
    const size_t words = row.Words().size();
    const size_t particles = row.Particles().empty() ? 0 : row.Particles().size() - 1;
    // This must come before the column check below, which takes the first `words` of four columns.
    if (words < 2 || words > 4) return "a sentence has two to four words, this one " + std::to_string(words);
    if (!FilledFromTheFirst({row.Word1(), row.Word2(), row.Word3(), row.Word4()}, words)) return "a blank word stands between filled ones";
    // The count is compared first, so at most three particles reach the column check.
    if (particles + 1 != words || !FilledFromTheFirst({row.Particle1(), row.Particle2(), row.Particle3()}, particles))
        return "the particles are not the ones between the words";
    const char* what = place == Place::WORDS ? "words" : "particles";
    const std::vector<std::string> placed = PlacedList(row, place);
    const std::set<std::string> different(placed.begin(), placed.end());
    // For particles this also refuses a two-word sentence, as its single particle leaves nothing
    // to shuffle. Three entries such as a, b, a pass here with two different ones and are refused
    // by the next check.
    if (different.size() < 2) return std::string("fewer than two different ") + what + ": the choices could not be put out of order";
    if (different.size() != placed.size()) return std::string("two ") + what + " are the same: a choice could not tell its place";
    return {};
}

const WorkSentenceWordCombine1PatternMaster& CheckedRow(WorkRowTables& tables, int patternId, Place place) {
    std::string where;
    const auto& row = SentenceSourceRows::PatternRow<WorkSentenceWordCombine1PatternMaster>(tables, patternId, where);
    if (const std::string fault = Fault(row, place); !fault.empty()) SentenceSourceRows::Reject(where, fault);
    return row;
}

int IndexOf(const std::vector<std::string>& list, const std::string& text) {
    const auto at = std::find(list.begin(), list.end(), text);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

}  // namespace MyProject::SentenceLevel5::WordCombine
