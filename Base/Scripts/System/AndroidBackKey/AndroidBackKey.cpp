/*
 * Keeps a stack of keys with callbacks and offers a Back press to the newest one. The forms of Add
 * end in Push, which stores a function returning bool; these callbacks run in Update alone. Update
 * drops entries with dead keys, looks for a press, passes it through the disable count and the
 * CanClick gate, and calls the last callback: true raises OnClick and then removes by key, false
 * removes nothing. The state sits in one system of the current engine.
 */
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Platform/App/Input.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

constexpr int kBackMouseButton = 3;

struct BackKeyState final : Platform::EngineSystem {
    BackKeyState() { list.reserve(AndroidBackKey::INITIAL_CAPACITY); }
    std::vector<AndroidBackKey::Data> list;
    Platform::Event<> click;
    bool isPressedVirtual = false;
    std::function<bool()> canClick;
    // Shared with the disable scopes, which may be released after their engine is gone.
    std::shared_ptr<int> disableCount = std::make_shared<int>(0);
};

BackKeyState& State() { return Platform::Engine::Current().GetSystem<BackKeyState>(); }
std::vector<AndroidBackKey::Data>& List() { return State().list; }
Platform::Event<>& ClickEvent() { return State().click; }

// The engine's equality: destroyed and absent keys are all equal to nothing-at-all.
bool SameKey(const Platform::Ref<Platform::Object>& entryKey, Platform::Object* key) {
    Platform::Object* live = Platform::IsNull(key) ? nullptr : key;
    return entryKey.Get() == live;
}

}  // namespace

bool& AndroidBackKey::IsPressedVirtual() { return State().isPressedVirtual; }
std::function<bool()>& AndroidBackKey::CanClick() { return State().canClick; }
int AndroidBackKey::DisableCount() { return *State().disableCount; }

Platform::Event<>& AndroidBackKey::OnClick() { return ClickEvent(); }

void AndroidBackKey::Push(Platform::Object* key, std::function<bool()> callback) {
    List().push_back(Data{Platform::Ref<Platform::Object>(key), std::move(callback)});
}

std::shared_ptr<Sorvel::IDisposable> AndroidBackKey::Add(Platform::Object* key, IAndroidBackKeyClickable* clickable) {
    // A clickable that is an engine object is watched, so a destroyed one refuses instead of being called.
    Platform::Ref<IAndroidBackKeyClickable> watched(clickable);
    const bool isObject = watched.Get() != nullptr;
    // Click's own answer decides whether the press is taken. A clickable that is no engine object
    // is held by bare pointer, so it must outlive its entry.
    Push(key, [watched, clickable, isObject]() -> bool {
        IAndroidBackKeyClickable* target = isObject ? watched.Get() : clickable;
        return target != nullptr && target->Click();
    });
    // The handle watches the key too: disposed after the key's destruction, it passes null instead
    // of a dangling pointer.
    Platform::Ref<Platform::Object> keyRef(key);
    return Sorvel::Disposable::Create([keyRef] { Remove(keyRef.Get()); });
}

void AndroidBackKey::AddAction(Platform::Object* key, std::function<void()> callback) {
    // Wrapped, an empty function would throw when called; stored as null, it makes Update stop at
    // this entry, so it shields those below from the press.
    if (!callback) {
        Push(key, nullptr);
        return;
    }
    Push(key, [callback = std::move(callback)] {
        callback();
        return true;
    });
}

std::shared_ptr<Sorvel::IDisposable> AndroidBackKey::AddIf(bool conditional, Platform::Object* key,
                                                           IAndroidBackKeyClickable* clickable) {
    if (!conditional) return Sorvel::Disposable::Empty();
    return Add(key, clickable);
}

void AndroidBackKey::Remove(Platform::Object* key) {
    auto& list = List();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (SameKey(it->Key, key)) {
            list.erase(it);
            return;
        }
    }
}

std::shared_ptr<Sorvel::IDisposable> AndroidBackKey::DisableScope() {
    const auto& count = State().disableCount;
    ++*count;
    // Scopes nest: two make the count 2, and disposing one leaves 1, so Back stays off. The weak
    // pointer finds nothing once the engine's state is gone.
    return Sorvel::Disposable::Create([weak = std::weak_ptr<int>(count)] {
        if (auto c = weak.lock()) --*c;
    });
}

void AndroidBackKey::Clear() {
    List().clear();
    IsPressedVirtual() = false;
}

int AndroidBackKey::Count() { return static_cast<int>(List().size()); }

std::vector<Platform::Object*> AndroidBackKey::Keys() {
    std::vector<Platform::Object*> keys;
    keys.reserve(List().size());
    for (const Data& d : List()) keys.push_back(d.Key.Get());
    return keys;
}

void AndroidBackKey::Update() {
    auto& list = List();
    // Runs from the end so that an erase does not shift indexes still to be visited, and before
    // the press check, so dead keys go on quiet frames too.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (!list[static_cast<size_t>(i)].Key) list.erase(list.begin() + i);
    }

    const bool pressed = Platform::Input::GetKeyDown(Platform::KeyCode::Escape) ||
                         Platform::Input::GetMouseButtonDown(kBackMouseButton) || IsPressedVirtual();
    if (!pressed) return;
    // Cleared before the checks below, so a virtual press made while Back is disabled is lost and
    // does not fire later.
    IsPressedVirtual() = false;
    if (IsDisable() || list.empty()) return;
    if (const auto& canClick = CanClick(); canClick && !canClick()) return;

    // Copied: the callback may change the stack.
    Data top = list.back();
    if (!top.Callback) return;
    if (!top.Callback()) return;
    ClickEvent().Invoke();
    Remove(top.Key.Get());
}

}  // namespace MyProject
