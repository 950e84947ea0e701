#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A piece that shows the data it is given: ISetup<> refreshes without data, ISetup<T> shows one value,
// ISetup<T1, T2> two.
template <class... Ts>
class ISetup {
public:
    virtual ~ISetup() = default;
    virtual void Setup(const Ts&... data) = 0;
};

// A piece with a button: shows the data and makes onClick (possibly empty) the only action of its tap.
template <class T>
class ISetupWithButton {
public:
    virtual ~ISetupWithButton() = default;
    virtual void Setup(const T& data, std::function<void()> onClick) = 0;
};

namespace SetupDetail {
template <class P>
P& Piece(const std::vector<P*>& pieces, size_t i) {
    if (!pieces[i]) throw Platform::NullReferenceException();
    return *pieces[i];
}
template <class T>
const T& At(const std::vector<T>& datas, size_t i) {
    if (i >= datas.size()) throw Platform::IndexOutOfRangeException();
    return datas[i];
}
}  // namespace SetupDetail

// List operations call the contract per index, in ascending order; they never make or remove pieces.
// A data list shorter than the pieces fails at the first piece without data, the earlier ones set up.
namespace ISetup0ExtensionMethods {
template <class P>
    requires std::derived_from<P, ISetup<>>
void Setup(const std::vector<P*>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) static_cast<ISetup<>&>(SetupDetail::Piece(pieces, i)).Setup();
}
}  // namespace ISetup0ExtensionMethods

namespace ISetup1ExtensionMethods {
template <class P, class T>
    requires std::derived_from<P, ISetup<T>>
void Setup(const std::vector<P*>& pieces, const std::vector<T>& datas) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        P& piece = SetupDetail::Piece(pieces, i);
        static_cast<ISetup<T>&>(piece).Setup(SetupDetail::At(datas, i));
    }
}
template <class P, class T>
    requires std::derived_from<P, ISetup<T>>
void Setup(const std::vector<P*>& pieces, const T& data) {
    for (size_t i = 0; i < pieces.size(); ++i) static_cast<ISetup<T>&>(SetupDetail::Piece(pieces, i)).Setup(data);
}
template <class P, class T>
    requires std::derived_from<P, ISetup<T>>
void SetupIf(P* piece, bool condition, const T& data) {
    if (!condition) return;
    if (!piece) throw Platform::NullReferenceException();
    static_cast<ISetup<T>&>(*piece).Setup(data);
}
}  // namespace ISetup1ExtensionMethods

namespace ISetup2ExtensionMethods {
template <class P, class T1, class T2>
    requires std::derived_from<P, ISetup<T1, T2>>
void Setup(const std::vector<P*>& pieces, const std::vector<T1>& datas1, const std::vector<T2>& datas2) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        P& piece = SetupDetail::Piece(pieces, i);
        const T1& a = SetupDetail::At(datas1, i);
        const T2& b = SetupDetail::At(datas2, i);
        static_cast<ISetup<T1, T2>&>(piece).Setup(a, b);
    }
}
// A single value stands for as many copies as there are pieces now.
template <class P, class T1, class T2>
    requires std::derived_from<P, ISetup<T1, T2>>
void Setup(const std::vector<P*>& pieces, const T1& data1, const std::vector<T2>& datas2) {
    Setup(pieces, std::vector<T1>(pieces.size(), data1), datas2);
}
template <class P, class T1, class T2>
    requires std::derived_from<P, ISetup<T1, T2>>
void Setup(const std::vector<P*>& pieces, const std::vector<T1>& datas1, const T2& data2) {
    Setup(pieces, datas1, std::vector<T2>(pieces.size(), data2));
}
template <class P, class T1, class T2>
    requires std::derived_from<P, ISetup<T1, T2>>
void Setup(const std::vector<P*>& pieces, const T1& data1, const T2& data2) {
    Setup(pieces, std::vector<T1>(pieces.size(), data1), std::vector<T2>(pieces.size(), data2));
}
}  // namespace ISetup2ExtensionMethods

namespace ISetupWithButtonExtensionMethods {
// Taps call onClick with the piece's index at the time of this call and the piece itself. An
// onClick that returns a task is started by the tap and not awaited: its failure goes to the task
// failure handler, not to the tap.
template <class P, class T, class F>
    requires std::derived_from<P, ISetupWithButton<T>> && std::invocable<F&, int, P*>
void Setup(const std::vector<P*>& pieces, const std::vector<T>& datas, F onClick) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        P* piece = &SetupDetail::Piece(pieces, i);
        const T& data = SetupDetail::At(datas, i);
        int index = static_cast<int>(i);
        std::function<void()> action = [onClick, index, piece]() mutable {
            if constexpr (std::is_constructible_v<bool, F&>) {
                if (!static_cast<bool>(onClick)) return;
            }
            if constexpr (std::is_same_v<std::invoke_result_t<F&, int, P*>, Platform::Task<>>) onClick(index, piece).Forget();
            else onClick(index, piece);
        };
        static_cast<ISetupWithButton<T>&>(*piece).Setup(data, std::move(action));
    }
}
// Taps do nothing.
template <class P, class T>
    requires std::derived_from<P, ISetupWithButton<T>>
void Setup(const std::vector<P*>& pieces, const std::vector<T>& datas) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        P& piece = SetupDetail::Piece(pieces, i);
        static_cast<ISetupWithButton<T>&>(piece).Setup(SetupDetail::At(datas, i), std::function<void()>());
    }
}
}  // namespace ISetupWithButtonExtensionMethods

}  // namespace MyProject
