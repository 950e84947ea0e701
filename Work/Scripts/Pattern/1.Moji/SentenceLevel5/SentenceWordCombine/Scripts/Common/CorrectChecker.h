#pragma once
#include <array>
#include <optional>
#include <vector>

namespace MyProject {
class WorkSentenceWordCombine1PatternMaster;
}

namespace MyProject::SentenceWordCombine {

// Judges whether an element (a word, or a particle) belongs in a slot of the sentence. A sentence
// whose second particle is "と" also takes its first two elements exchanged; the first right answer
// that tells the two orders apart commits to one, and only that one is taken from then on.
class CorrectChecker final {
public:
    // Entry s: the index of the element that belongs in slot s.
    using Indexes = std::array<int, 4>;
    static const std::vector<Indexes> MULTI_CORRECT_INDEXES_ARRAY;
    static const std::vector<Indexes> SINGLE_CORRECT_INDEXES_ARRAY;

    explicit CorrectChecker(const WorkSentenceWordCombine1PatternMaster& patternMaster);
    explicit CorrectChecker(bool isMultiCorrect);

    bool IsCorrect(int dropIndex, int wordIndex);
    // The committed order is the exchanged one.
    bool IsMulti() const { return m_isMulti; }

private:
    const std::vector<Indexes>& m_allIndexesArray;
    std::optional<Indexes> m_correctIndexes;
    bool m_isMulti = false;
};

}  // namespace MyProject::SentenceWordCombine
