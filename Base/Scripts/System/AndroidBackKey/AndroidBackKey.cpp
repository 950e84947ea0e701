#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Platform/App/Input.h"

namespace MyProject {

namespace {

constexpr int kBackMouseButton = 3;

std::vector<AndroidBackKey::Data>& List() {
    static std::vector<AndroidBackKey::Data> list = [] {
        std::vector<AndroidBackKey::Data> l;
        l.reserve(AndroidBackKey::INITIAL_CAPACITY);
        return l;
    }();
    return list;
}

Platform::Event<>& ClickEvent() {
    static Platform::Event<> event;
    return event;
}

// The engine's equality: destroyed and absent keys are all equal to nothing-at-all.
bool SameKey(const Platform::Ref<Platform::Object>& entryKey, Platform::Object* key) {
    Platform::Object* live = Platform::IsNull(key) ? nullptr : key;
    return entryKey.Get() == live;
}

}  // namespace

bool AndroidBackKey::IsPressedVirtual = false;
std::function<bool()> AndroidBackKey::CanClick;
int AndroidBackKey::ms_disableCount = 0;

Platform::Event<>& AndroidBackKey::OnClick() { return ClickEvent(); }

void AndroidBackKey::Push(Platform::Object* key, std::function<bool()> callback) {
    List().push_back(Data{Platform::Ref<Platform::Object>(key), std::move(callback)});
}

std::shared_ptr<Sorvel::IDisposable> AndroidBackKey::Add(Platform::Object* key, IAndroidBackKeyClickable* clickable) {
    // A clickable that is an engine object is watched, so a destroyed one refuses instead of being called.
    Platform::Ref<IAndroidBackKeyClickable> watched(clickable);
    const bool isObject = watched.Get() != nullptr;
    Push(key, [watched, clickable, isObject]() -> bool {
        IAndroidBackKeyClickable* target = isObject ? watched.Get() : clickable;
        return target != nullptr && target->Click();
    });
    Platform::Ref<Platform::Object> keyRef(key);
    return Sorvel::Disposable::Create([keyRef] { Remove(keyRef.Get()); });
}

void AndroidBackKey::AddAction(Platform::Object* key, std::function<void()> callback) {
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
    ++ms_disableCount;
    return Sorvel::Disposable::Create([] { --ms_disableCount; });
}

void AndroidBackKey::Clear() {
    List().clear();
    IsPressedVirtual = false;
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
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (!list[static_cast<size_t>(i)].Key) list.erase(list.begin() + i);
    }

    const bool pressed = Platform::Input::GetKeyDown(Platform::KeyCode::Escape) ||
                         Platform::Input::GetMouseButtonDown(kBackMouseButton) || IsPressedVirtual;
    if (!pressed) return;
    IsPressedVirtual = false;
    if (IsDisable() || list.empty()) return;
    if (CanClick && !CanClick()) return;

    // Copied: the callback may change the stack.
    Data top = list.back();
    if (!top.Callback) return;
    if (!top.Callback()) return;
    ClickEvent().Invoke();
    Remove(top.Key.Get());
}

}  // namespace MyProject
