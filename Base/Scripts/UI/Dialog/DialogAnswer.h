#pragma once
#include <memory>
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

// The wait of a dialog that answers once: the backdrop, the close button and the Back key answer
// `dismissed`, the dialog's destruction cancels, and the first answer wins. Back stays on the close button
// for as long as this lives; the dialog wires its other answers through Result().
template <class T>
class DialogAnswer final {
public:
    DialogAnswer(Platform::Component* dialog, DialogFade* fade, CloseButton* close, T dismissed)
        : m_backKey(AndroidBackKey::Add(dialog, close)) {
        auto dismiss = [result = m_result, dismissed]() mutable { result.TrySetResult(dismissed); };
        fade->SetOnClick(dismiss);
        close->SetOnClick(dismiss);
        dialog->GetNode()->DestroyToken().Register([result = m_result]() mutable { result.TrySetCanceled(); });
    }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;
    ~DialogAnswer() { m_backKey->Dispose(); }

    const Platform::TaskCompletionSource<T>& Result() const { return m_result; }
    Platform::Task<T> WaitAsync() const { return m_result.GetTask(); }

private:
    Platform::TaskCompletionSource<T> m_result;
    std::shared_ptr<Sorvel::IDisposable> m_backKey;
};

}  // namespace MyProject
