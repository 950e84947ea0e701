#pragma once
#include <cstddef>
#include <iterator>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>
#include "Platform/Core/Exceptions.h"

// Walks two to five lists side by side with the position: (i, first[i], second[i], ...). The
// first list alone sets the length, read again before every step, so elements appended during the
// walk are reached; a shorter further list gives the default value where it has none. Lazy:
// nothing is read until the walk begins. The lists are held by reference (or given as pointers)
// and must outlive the walk; an absent list throws NullReferenceException when the walk reads it.
namespace Sorvel::SequenceWithExtensionMethods {

namespace Detail {

template <class T>
struct ListOf {
    using Type = T;
    static const T* Pointer(const T& list) { return &list; }
};
template <class T>
struct ListOf<T*> {
    using Type = std::remove_const_t<T>;
    static const Type* Pointer(const T* list) { return list; }
};
template <class T>
struct ListOf<T* const> : ListOf<T*> {};

template <class L>
const L& Checked(const L* list) {
    if (!list) throw Platform::NullReferenceException();
    return *list;
}

template <class L>
using Element = std::ranges::range_value_t<const L&>;

}  // namespace Detail

template <class... Lists>
class WithSequence {
public:
    using value_type = std::tuple<int, Detail::Element<Lists>...>;

    explicit WithSequence(const Lists*... lists) : m_lists(lists...) {}

    class Iterator {
    public:
        using value_type = WithSequence::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const WithSequence* sequence) : m_sequence(sequence) {}

        value_type operator*() const { return m_sequence->At(m_index, std::index_sequence_for<Lists...>{}); }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        void operator++(int) { ++m_index; }
        bool operator==(std::default_sentinel_t) const { return m_sequence->IsPast(m_index); }

    private:
        const WithSequence* m_sequence = nullptr;
        size_t m_index = 0;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    bool IsPast(size_t index) const { return index >= std::size(Detail::Checked(std::get<0>(m_lists))); }

    template <size_t... I>
    value_type At(size_t index, std::index_sequence<I...>) const {
        return value_type(static_cast<int>(index), ElementAt<I>(index)...);
    }

    template <size_t I>
    auto ElementAt(size_t index) const {
        using L = std::tuple_element_t<I, std::tuple<Lists...>>;
        const L& list = Detail::Checked(std::get<I>(m_lists));
        if (I > 0 && index >= std::size(list)) return Detail::Element<L>{};
        return Detail::Element<L>(*(std::begin(list) + static_cast<std::ptrdiff_t>(index)));
    }

    std::tuple<const Lists*...> m_lists;
};

template <class L1, class L2, class... More>
    requires(sizeof...(More) <= 3)
auto With(const L1& first, const L2& second, const More&... more) {
    return WithSequence<typename Detail::ListOf<L1>::Type, typename Detail::ListOf<L2>::Type, typename Detail::ListOf<More>::Type...>(
        Detail::ListOf<L1>::Pointer(first), Detail::ListOf<L2>::Pointer(second), Detail::ListOf<More>::Pointer(more)...);
}

}  // namespace Sorvel::SequenceWithExtensionMethods
