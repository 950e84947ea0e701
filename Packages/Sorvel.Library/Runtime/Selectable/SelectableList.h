/*
 * Wraps a vector together with one change callback. A notifying method edits the vector first and
 * calls OnChanged last, so the callback sees the finished change, and a position that is rejected
 * with an exception notifies nobody. There is no lock, so use from several threads needs ordering
 * from outside.
 */
#pragma once
#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/IReadOnlySelectableList.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel {

// A list with one change callback: every changing operation notifies once unless its
// WithoutCallback form is used. Positions out of range throw ArgumentOutOfRangeException.
template <class T>
class SelectableList : public IReadOnlySelectableList<T>, public IDisposable {
public:
    SelectableList() = default;
    // Only reserves room; the list starts empty. A negative capacity counts as 0, because its
    // conversion to size_t would ask for a huge block.
    explicit SelectableList(int capacity) { m_list.reserve(static_cast<size_t>(std::max(capacity, 0))); }
    // The range is read through a const reference, and its begin and end must have the same type,
    // as the vector's constructor takes a matching pair.
    template <std::ranges::input_range R>
        requires std::convertible_to<std::ranges::range_reference_t<const R&>, T>
    explicit SelectableList(const R& items) : m_list(std::ranges::begin(items), std::ranges::end(items)) {}
    // Braces prefer this constructor: for a list of int, {5} holds one element, while (5) reserves
    // room for five.
    SelectableList(std::initializer_list<T> items) : m_list(items) {}

    // ---- Reading ----
    int Count() const override { return static_cast<int>(m_list.size()); }
    bool IsReadOnly() const { return false; }
    // The reference points into the vector, so a removal at or before this position, or an
    // insertion that reallocates, invalidates it.
    const T& operator[](int index) const override { return m_list[CheckedIndex(index)]; }
    bool Contains(const T& item) const { return std::find(m_list.begin(), m_list.end(), item) != m_list.end(); }
    // Position of the first equal element, or -1 when there is none.
    int IndexOf(const T& item) const {
        const auto it = std::find(m_list.begin(), m_list.end(), item);
        return it == m_list.end() ? -1 : static_cast<int>(it - m_list.begin());
    }
    // Copies the elements into array from arrayIndex on.
    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        // The target is not grown and must already have the room: 3 elements fit into an array of
        // 5 from position 2 at the latest. The sign is tested before the cast, which would turn a
        // negative index into a huge one.
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + m_list.size() > array.size()) {
            throw Platform::ArgumentOutOfRangeException("arrayIndex");
        }
        std::copy(m_list.begin(), m_list.end(), array.begin() + arrayIndex);
    }
    // Iteration is read-only, so elements can be changed only through the methods below. Do not
    // change the list's size during a walk, as that can invalidate the iterators.
    auto begin() const { return m_list.cbegin(); }
    auto end() const { return m_list.cend(); }
    std::vector<T> ToArray() const override { return m_list; }
    std::vector<T> ToList() const override { return m_list; }

    std::function<void()>& OnChange() override { return m_onChange; }

    // ---- Changing ----
    // The indexer's write.
    void Set(int index, T value) {
        SetWithoutCallback(index, std::move(value));
        OnChanged();
    }
    void SetWithoutCallback(int index, T value) { m_list[CheckedIndex(index)] = std::move(value); }
    // Replaces the content with items, in order.
    template <std::ranges::input_range R>
        requires std::convertible_to<std::ranges::range_reference_t<const R&>, T>
    void Set(const R& items) {
        SetWithoutCallback(items);
        OnChanged();
    }
    template <std::ranges::input_range R>
        requires std::convertible_to<std::ranges::range_reference_t<const R&>, T>
    void SetWithoutCallback(const R& items) {
        // The items must not come from this same list: assign does not allow iterators into the
        // vector it overwrites.
        m_list.assign(std::ranges::begin(items), std::ranges::end(items));
    }

    void Add(T item) {
        AddWithoutCallback(std::move(item));
        OnChanged();
    }
    // Taking the item by value lets a caller pass an element of this list, even when push_back
    // reallocates.
    void AddWithoutCallback(T item) { m_list.push_back(std::move(item)); }

    void Insert(int index, T item) {
        InsertWithoutCallback(index, std::move(item));
        OnChanged();
    }
    void InsertWithoutCallback(int index, T item) {
        // Unlike in CheckedIndex, an index equal to Count() is valid and appends.
        if (index < 0 || index > Count()) throw Platform::ArgumentOutOfRangeException("index");
        m_list.insert(m_list.begin() + index, std::move(item));
    }

    void RemoveAt(int index) {
        RemoveAtWithoutCallback(index);
        OnChanged();
    }
    void RemoveAtWithoutCallback(int index) { m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index))); }

    // Notifies also when nothing was removed.
    bool Remove(const T& item) {
        const bool removed = RemoveItem(item);
        OnChanged();
        return removed;
    }
    // The first element that matches, if any.
    template <class Predicate>
        requires std::predicate<Predicate&, const T&>
    void Remove(Predicate predicate) {
        RemoveWithoutCallback(predicate);
        // Notifies also when nothing matched.
        OnChanged();
    }
    template <class Predicate>
        requires std::predicate<Predicate&, const T&>
    void RemoveWithoutCallback(Predicate predicate) {
        const auto it = std::find_if(m_list.begin(), m_list.end(), predicate);
        if (it != m_list.end()) m_list.erase(it);
    }

    // Removes every match, keeps the order of the rest and returns how many went; notifies once,
    // even when that is 0.
    template <class Predicate>
        requires std::predicate<Predicate&, const T&>
    int RemoveAll(Predicate predicate) {
        const int removed = RemoveAllWithoutCallback(predicate);
        OnChanged();
        return removed;
    }
    template <class Predicate>
        requires std::predicate<Predicate&, const T&>
    int RemoveAllWithoutCallback(Predicate predicate) {
        return static_cast<int>(std::erase_if(m_list, predicate));
    }

    void Clear() {
        ClearWithoutCallback();
        OnChanged();
    }
    void ClearWithoutCallback() { m_list.clear(); }

    // Removes the item when present, else appends it; notifies once.
    void AddOrRemove(const T& item) {
        // Only the first equal element goes, so duplicates survive: toggling a in a, b, a leaves
        // b, a.
        if (!RemoveItem(item)) m_list.push_back(item);
        OnChanged();
    }

    // Runs the callback from a copy, so that it may replace or clear itself.
    void OnChanged() {
        if (!m_onChange) return;
        const std::function<void()> callback = m_onChange;
        callback();
    }

    // The elements stay; later changes notify nobody until a callback is assigned again.
    void Dispose() override { m_onChange = nullptr; }

private:
    size_t CheckedIndex(int index) const {
        // An empty list rejects every index, 0 included.
        if (index < 0 || index >= Count()) throw Platform::ArgumentOutOfRangeException("index");
        return static_cast<size_t>(index);
    }
    bool RemoveItem(const T& item) {
        const auto it = std::find(m_list.begin(), m_list.end(), item);
        if (it == m_list.end()) return false;
        // The item is not read after the erase, so it may be a reference to one of the list's own
        // elements.
        m_list.erase(it);
        return true;
    }

    std::vector<T> m_list;
    std::function<void()> m_onChange;
};

}  // namespace Sorvel
