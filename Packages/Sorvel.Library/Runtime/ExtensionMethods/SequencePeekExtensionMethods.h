/*
 * Wraps a source and an action without running the action when the view is built. Peek and
 * PeekMany pass the source through MakeHolder; whether R is deduced as a reference decides if the
 * view stores a pointer or the object, and Source() turns either back into a const reference.
 * Calling begin() is what starts the action, per element in PeekView and on the whole source in
 * PeekManyView. All walks of a view share its one stored action.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"
#include "Platform/Core/Exceptions.h"

// Lazy pass-through views that run an action while the result is walked. A view refers to an
// lvalue source (which must outlive it) and owns an rvalue one; each walk starts the source anew.
namespace Sorvel::EnumerableExtensionMethods {

namespace Detail {

// R is deduced as T& for an lvalue and as plain T for an rvalue, so the result matches the view's
// Stored type: an address in the first case, a moved or copied object in the second.
template <class R>
auto MakeHolder(R&& source) {
    if constexpr (std::is_lvalue_reference_v<R>) return std::addressof(source);
    else return std::remove_cvref_t<R>(std::forward<R>(source));
}

}  // namespace Detail

// The elements of the source unchanged; action sees each element just before it is handed out,
// so it has run for exactly the elements walked so far.
template <class R, class Action>
class PeekView {
    using Stored = std::conditional_t<std::is_lvalue_reference_v<R>, const std::remove_cvref_t<R>*, std::remove_cvref_t<R>>;
    using Range = std::remove_cvref_t<R>;
    using Base = std::ranges::iterator_t<const Range>;
    using BaseEnd = std::ranges::sentinel_t<const Range>;

public:
    PeekView(Stored source, Action action) : m_source(std::move(source)), m_action(std::move(action)) {}

    // Over {1, 2}, begin() runs action(1), the first ++ runs action(2), and the second ++ reaches
    // the end and runs nothing. Merely calling begin() on a non-empty source therefore already has
    // an effect.
    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = std::ranges::range_value_t<const Range>;
        using difference_type = std::ptrdiff_t;
        using reference = std::ranges::range_reference_t<const Range>;

        iterator() = default;
        iterator(Base it, BaseEnd end, const Action* action) : m_it(std::move(it)), m_end(std::move(end)), m_action(action) { Announce(); }
        reference operator*() const { return *m_it; }
        iterator& operator++() {
            ++m_it;
            Announce();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.m_it == it.m_end; }

    private:
        void Announce() {
            // The end test comes first because the end position must not be dereferenced. The
            // source is dereferenced here and again in operator*, so a source that computes its
            // elements does that work for both.
            if (m_it != m_end) std::invoke(*m_action, *m_it);
        }
        Base m_it{};
        BaseEnd m_end{};
        // Points into the view that made the iterator, so that view must stay alive and in place
        // while the iterator is used.
        const Action* m_action = nullptr;
    };

    iterator begin() const { return iterator(std::ranges::begin(Source()), std::ranges::end(Source()), &m_action); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Range& Source() const {
        if constexpr (std::is_lvalue_reference_v<R>) return *m_source;
        else return m_source;
    }
    Stored m_source;
    Action m_action;
};

// On the first request of every walk, action(source) once; then the source's elements.
template <class R, class Action>
class PeekManyView {
    using Stored = std::conditional_t<std::is_lvalue_reference_v<R>, const std::remove_cvref_t<R>*, std::remove_cvref_t<R>>;
    using Range = std::remove_cvref_t<R>;

public:
    PeekManyView(Stored source, Action action) : m_source(std::move(source)), m_action(std::move(action)) {}

    auto begin() const {
        // Runs on every begin() call, even for an empty source. The source's iterator is taken
        // only afterwards, so it reflects whatever the action did to the source by other means.
        std::invoke(m_action, Source());
        return std::ranges::begin(Source());
    }
    auto end() const { return std::ranges::end(Source()); }

private:
    const Range& Source() const {
        if constexpr (std::is_lvalue_reference_v<R>) return *m_source;
        else return m_source;
    }
    Stored m_source;
    Action m_action;
};

template <class R, class Action>
    requires SequenceDetail::Sequence<std::remove_cvref_t<R>>
PeekView<R, std::decay_t<Action>> Peek(R&& source, Action&& action) {
    // Has to precede the forward below, which may move the action away.
    SequenceDetail::ThrowIfNullCallable(action, "action");
    return {Detail::MakeHolder(std::forward<R>(source)), std::forward<Action>(action)};
}
template <SequenceDetail::Sequence R, class Action>
PeekView<const R&, std::decay_t<Action>> Peek(const R* source, Action&& action) {
    // Thrown at the call, not at the first step of a walk. The dereferenced source is an lvalue,
    // so the view refers to it and does not copy it.
    if (!source) throw Platform::ArgumentNullException("source");
    return Peek(*source, std::forward<Action>(action));
}

template <class R, class Action>
    requires SequenceDetail::Sequence<std::remove_cvref_t<R>>
PeekManyView<R, std::decay_t<Action>> PeekMany(R&& source, Action&& action) {
    SequenceDetail::ThrowIfNullCallable(action, "action");
    return {Detail::MakeHolder(std::forward<R>(source)), std::forward<Action>(action)};
}
template <SequenceDetail::Sequence R, class Action>
PeekManyView<const R&, std::decay_t<Action>> PeekMany(const R* source, Action&& action) {
    if (!source) throw Platform::ArgumentNullException("source");
    return PeekMany(*source, std::forward<Action>(action));
}

}  // namespace Sorvel::EnumerableExtensionMethods
