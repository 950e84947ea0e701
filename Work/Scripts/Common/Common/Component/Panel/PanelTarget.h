#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

namespace MyProject::Particle3 {

// What a panel stands for, as the work gave it: any value, compared either as a whole number, as
// the very same object, or by the value's own equality. Copies of one target are the same object.
class PanelTarget final {
public:
    PanelTarget() = default;

    template <class T>
    static PanelTarget Of(T value) {
        PanelTarget target;
        target.m_holder = std::make_shared<const Holder<T>>(std::move(value));
        return target;
    }

    bool HasValue() const { return m_holder != nullptr; }
    // Set for targets of an integer type.
    std::optional<long long> WholeNumber() const { return m_holder ? m_holder->WholeNumber() : std::nullopt; }
    bool IsSameObject(const PanelTarget& other) const { return m_holder == other.m_holder; }
    // Same type and equal values; two empty targets are equal.
    bool Equals(const PanelTarget& other) const {
        if (!m_holder || !other.m_holder) return m_holder == other.m_holder;
        return m_holder->Equals(*other.m_holder);
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual std::optional<long long> WholeNumber() const = 0;
        virtual bool Equals(const HolderBase& other) const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        explicit Holder(T v) : value(std::move(v)) {}
        std::optional<long long> WholeNumber() const override {
            if constexpr (std::integral<T> && !std::same_as<T, bool>) return static_cast<long long>(value);
            else return std::nullopt;
        }
        bool Equals(const HolderBase& other) const override {
            const auto* same = dynamic_cast<const Holder<T>*>(&other);
            if (!same) return false;
            if constexpr (std::equality_comparable<T>) return value == same->value;
            else return this == same;
        }
        T value;
    };
    std::shared_ptr<const HolderBase> m_holder;
};

}  // namespace MyProject::Particle3
