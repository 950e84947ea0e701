#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

namespace EngineLocalTable {
// The running engine's value under the key, or nullptr when it has none or no engine runs.
void* Find(const void* key);
// The running engine's value under the key, made by make(fallback) the first time. Throws
// InvalidOperationException with no engine.
void* Make(const void* key, std::shared_ptr<void> (*make)(const void* fallback), const void* fallback);
}  // namespace EngineLocalTable

// A value each engine holds for itself: a hook or setting that keeps the name of a static field. The
// object is only the key and a fallback fixed at start-up; what is set lives in the running engine and
// goes with it, so every engine starts from the fallback. With no engine, reads see the fallback and
// writes throw. Main thread.
template <class T>
class EngineLocal {
public:
    EngineLocal() = default;
    template <class U>
        requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, EngineLocal>)
    EngineLocal(U&& fallback) : m_fallback(std::forward<U>(fallback)) {}
    EngineLocal(const EngineLocal&) = delete;
    EngineLocal& operator=(const EngineLocal&) = delete;

    template <class U>
        requires(std::is_assignable_v<T&, U &&> && !std::is_same_v<std::remove_cvref_t<U>, EngineLocal>)
    EngineLocal& operator=(U&& value) {
        Mutable() = std::forward<U>(value);
        return *this;
    }

    const T& Get() const {
        const void* value = EngineLocalTable::Find(this);
        return value ? *static_cast<const T*>(value) : m_fallback;
    }
    T& Mutable() { return *static_cast<T*>(EngineLocalTable::Make(this, &Copy, &m_fallback)); }
    const T& Fallback() const { return m_fallback; }

    operator const T&() const { return Get(); }
    explicit operator bool() const
        requires(!std::is_same_v<T, bool>)
    {
        return static_cast<bool>(Get());
    }
    decltype(auto) operator->() const { return Get().operator->(); }
    // A copy is called, so a hook may replace itself while it runs.
    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        T call = Get();
        return call(std::forward<Args>(args)...);
    }

private:
    static std::shared_ptr<void> Copy(const void* fallback) { return std::make_shared<T>(*static_cast<const T*>(fallback)); }
    T m_fallback{};
};

}  // namespace Platform
