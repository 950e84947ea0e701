#pragma once
#include <functional>
#include <string>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/IReadOnlySelectable.h"

namespace Sorvel {

// A value with one change callback, for a screen's page, tab, selection or switch. Writing Value
// always notifies, the same value included; the WithoutCallback forms never do.
template <class T>
class Selectable : public IReadOnlySelectable<T>, public IDisposable {
public:
    Selectable() = default;
    explicit Selectable(T value) : m_value(std::move(value)) {}

    const T& Value() const override { return m_value; }
    operator const T&() const { return m_value; }
    std::function<void()>& OnChange() override { return m_onChange; }

    void SetValue(T value) {
        m_value = std::move(value);
        OnChanged();
    }
    void SetValueWithoutCallback(T value) { m_value = std::move(value); }
    void SetValueWithoutCallbackIf(bool condition, T value) {
        if (condition) m_value = std::move(value);
    }
    // Stores and notifies only when the value differs from the current one.
    void SetValueIfNotEqual(T value) {
        if (m_value == value) return;
        SetValue(std::move(value));
    }
    void SetValueIf(bool condition, T value) {
        if (condition) SetValue(std::move(value));
    }

    // The change callback, then DoOnChanged. The callback runs from a copy, so it may replace or
    // clear itself while it runs.
    void OnChanged() {
        if (m_onChange) {
            const std::function<void()> callback = m_onChange;
            callback();
        }
        DoOnChanged();
    }

    // Drops the callback, so that a destroyed owner's handler is never called; the value stays.
    void Dispose() override { m_onChange = nullptr; }

    std::string ToString() const { return TextForm::Of(m_value); }

protected:
    virtual void DoOnChanged() {}

private:
    T m_value{};
    std::function<void()> m_onChange;
};

}  // namespace Sorvel
