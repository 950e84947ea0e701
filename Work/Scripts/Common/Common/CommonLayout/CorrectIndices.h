#pragma once
#include <algorithm>
#include <concepts>
#include <ranges>
#include <vector>

namespace MyProject {

// The places of a task's right answers that the child has still to find, ascending. A controller
// makes one per task, removes each right answer given and ends the task when none remain.
class CorrectIndices final {
public:
    // 0 to count - 1.
    static CorrectIndices Create(int count);
    template <std::ranges::sized_range R>
    static CorrectIndices Create(const R& datas) {
        return Create(static_cast<int>(std::ranges::size(datas)));
    }
    // The places of the elements equal to target.
    template <std::ranges::input_range R, class T>
        requires std::equality_comparable_with<std::ranges::range_reference_t<const R&>, const T&>
    static CorrectIndices Create(const R& sequence, const T& target) {
        return CreateWhere(sequence, [&](const auto& x) { return x == target; });
    }
    // The places of the elements the predicate keeps.
    template <std::ranges::input_range R, class P>
        requires std::predicate<P&, std::ranges::range_reference_t<const R&>>
    static CorrectIndices Create(const R& sequence, P predicate) {
        return CreateWhere(sequence, predicate);
    }

    // Removes the first occurrence (nothing when absent); whether any remain.
    bool Remove(int index);
    bool IsNotEmpty() const { return !m_indices.empty(); }
    bool IsEmpty() const { return m_indices.empty(); }
    const std::vector<int>& Indices() const { return m_indices; }

private:
    explicit CorrectIndices(std::vector<int> indices) : m_indices(std::move(indices)) {}
    template <class R, class P>
    static CorrectIndices CreateWhere(const R& sequence, P keep) {
        std::vector<int> out;
        int i = 0;
        for (const auto& x : sequence) {
            if (keep(x)) out.push_back(i);
            ++i;
        }
        return CorrectIndices(std::move(out));
    }

    std::vector<int> m_indices;
};

}  // namespace MyProject
