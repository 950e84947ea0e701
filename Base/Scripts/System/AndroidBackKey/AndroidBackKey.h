#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class IAndroidBackKeyClickable;

// The Back key (Escape, the phone's back button, mouse button 3) as a press of whatever registered
// last. Only the newest entry is tried; an entry that takes the press leaves the stack. Keys are
// engine objects: an entry goes as soon as its key is destroyed. Each engine has its own stack,
// gate and disable count. Main thread only.
class AndroidBackKey final {
public:
    AndroidBackKey() = delete;

    static constexpr int INITIAL_CAPACITY = 8;

    struct Data {
        Platform::Ref<Platform::Object> Key;
        std::function<bool()> Callback;
    };

    // Disposing the handle removes the oldest entry with this key.
    static std::shared_ptr<Sorvel::IDisposable> Add(Platform::Object* key, IAndroidBackKeyClickable* clickable);
    // A procedure counts as taking the press; a function returning bool decides itself.
    template <class F>
        requires std::is_invocable_v<F&>
    static void Add(Platform::Object* key, F&& callback) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, void>) AddAction(key, std::function<void()>(std::forward<F>(callback)));
        else Push(key, std::function<bool()>(std::forward<F>(callback)));
    }
    // Pushes nothing and returns the empty disposable when conditional is false.
    static std::shared_ptr<Sorvel::IDisposable> AddIf(bool conditional, Platform::Object* key,
                                                      IAndroidBackKeyClickable* clickable);
    // Removes the oldest entry whose key equals key; a destroyed key equals no live object.
    static void Remove(Platform::Object* key);
    // Back does nothing while any scope lives.
    static std::shared_ptr<Sorvel::IDisposable> DisableScope();
    // Empties the stack and drops a pending virtual press; disable scopes stay.
    static void Clear();

    // The per-frame poll; the global instance calls it once per frame.
    static void Update();

    // A press from the screen's own back button, taken by the next poll.
    static bool& IsPressedVirtual();
    static int DisableCount();
    static bool IsDisable() { return DisableCount() > 0; }
    static int Count();
    static std::vector<Platform::Object*> Keys();

    // The global gate: when set and false, a press is dropped.
    static std::function<bool()>& CanClick();
    // Raised after a handler has taken a press.
    static Platform::Event<>& OnClick();

private:
    static void Push(Platform::Object* key, std::function<bool()> callback);
    static void AddAction(Platform::Object* key, std::function<void()> callback);
};

}  // namespace MyProject
