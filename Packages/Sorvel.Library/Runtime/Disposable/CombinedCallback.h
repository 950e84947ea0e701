#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/CallbackKey.h"

namespace Sorvel {

template <class Sig>
class CombinedCallback;

// An ordered list of callbacks invoked one after another, like a combined delegate. The list is
// replaced, never changed in place, so an invocation walks the callbacks as they were when it began,
// whatever they add or remove meanwhile.
template <class R, class... Args>
class CombinedCallback<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    CombinedCallback() = default;
    CombinedCallback(std::nullptr_t) {}
    CombinedCallback(Function f) { Append(std::move(f)); }

    // Replaces every callback with f (none when f is empty).
    CombinedCallback& operator=(Function f) {
        m_list.reset();
        Append(std::move(f));
        return *this;
    }
    CombinedCallback& operator=(std::nullptr_t) {
        m_list.reset();
        return *this;
    }
    CombinedCallback& operator+=(Function f) {
        Append(std::move(f));
        return *this;
    }

    // Appends f under its identity; returns the key to take it out with. An empty f adds nothing.
    CallbackKey Append(Function f) {
        CallbackKey key = CallbackKey::Of(f);
        Append(key, std::move(f));
        return key;
    }
    void Append(const CallbackKey& key, Function f) {
        if (!f) return;
        auto next = m_list ? std::make_shared<List>(*m_list) : std::make_shared<List>();
        next->push_back(Entry{key, std::move(f)});
        m_list = std::move(next);
    }

    // Takes out the most recent callback with this key; false when there is none.
    bool RemoveLast(const CallbackKey& key) {
        if (!m_list) return false;
        for (size_t i = m_list->size(); i-- > 0;) {
            if (!((*m_list)[i].key == key)) continue;
            if (m_list->size() == 1) {
                m_list.reset();
            } else {
                auto next = std::make_shared<List>(*m_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_list = std::move(next);
            }
            return true;
        }
        return false;
    }

    explicit operator bool() const { return static_cast<bool>(m_list); }
    size_t Count() const { return m_list ? m_list->size() : 0; }

    // Calls every callback in order; a result-returning list yields the last result, or the
    // default value of R when empty. A callback that throws stops the ones after it.
    R Invoke(Args... args) const {
        std::shared_ptr<const List> list = m_list;
        if constexpr (std::is_void_v<R>) {
            if (!list) return;
            for (const Entry& e : *list) e.function(args...);
        } else {
            R result{};
            if (!list) return result;
            for (const Entry& e : *list) result = e.function(args...);
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        CallbackKey key;
        Function function;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> m_list;
};

}  // namespace Sorvel
