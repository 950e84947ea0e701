/*
 * Uploads one handwriting attempt as a JSON POST without making the caller wait. The Send
 * overloads reduce their arguments to the CSV text and ids, then start SendAsync. That passes its
 * gates in order: aging test, endpoint, consent, connection. Only after them is the data gathered
 * and the request handed to the hook or the HTTP client.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/Sender.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Net/HttpClient.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/SendData.h"

namespace MyProject {

Platform::EngineLocal<std::function<Platform::Task<Platform::Net::HttpResponse>(Platform::Net::HttpRequest)>> Sender::OnSendRequestAsync;

namespace {

bool IsHostName(const std::string& host) {
    // The colon admits a port, as in "host:8443", while a slash, an at sign or a space fails. The
    // unsigned char matters because isalnum is undefined for the negative values a plain char may
    // hold.
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == ':'; });
}

bool IsPath(const std::string& path) {
    // Something must follow the slash, so "/" fails and "/a" passes. Barring "?" and "#" keeps a
    // query or fragment out of the setting.
    return path.size() > 1 && path[0] == '/' &&
           std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isgraph(c) && c != '?' && c != '#' && c != '\\'; });
}

// A child's writing leaves the device only when a parent of the signed-in account said yes.
Platform::Task<bool> IsAllowedAsync() {
    // The coroutine's own shared pointer keeps the user data alive while the answer loads. No user
    // counts as a no.
    const std::shared_ptr<UserData> user = UserDataManagerWrapper::GetUser();
    if (!user) co_return false;
    co_return co_await user->LoadIsSendStrokeDataAsync();
}

}  // namespace

std::optional<std::string> Sender::EndpointUrl() {
    // Settings that throw when read end the same way as malformed ones: no URL, and so no upload.
    try {
        const auto& services = AppSettings::Get().services;
        if (!IsHostName(services.strokeDataHost) || !IsPath(services.strokeDataPath)) return std::nullopt;
        return "https://" + services.strokeDataHost + services.strokeDataPath;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Sender::Send(const std::string& character, const PaintManager& paintManager, const WorkMixPatternSetupData& setupData,
                  bool isDisplayOriginal) {
    Send(character, paintManager, setupData.WorkId(), setupData.MissionNumber(), setupData.TaskNumber(), isDisplayOriginal);
}

void Sender::Send(const std::string& character, const PaintManager& paintManager, const WorkId& workId, MissionNumber missionNumber,
                  int taskNumber, bool isDisplayOriginal) {
    // Taking the text here means the upload does not touch the paint manager later, when it may
    // have been cleared or destroyed.
    Send(character, paintManager.GetCSV(), workId, missionNumber, taskNumber, isDisplayOriginal);
}

void Sender::Send(const std::string& character, std::string csv, const WorkId& workId, MissionNumber missionNumber, int taskNumber,
                  bool isDisplayOriginal) {
    // Nobody awaits this task, so SendAsync has to deal with its own exceptions.
    SendAsync(character, std::move(csv), workId, missionNumber, taskNumber, isDisplayOriginal).Forget();
}

// The parameters are taken by value, workId included, so that they live in the coroutine frame;
// the references given to Send may end soon after it returns.
Platform::Task<> Sender::SendAsync(std::string character, std::string csv, WorkId workId, MissionNumber missionNumber, int taskNumber,
                                   bool isDisplayOriginal) {
    try {
        if (WorkAgingTest::IsEnable()) co_return;
        const std::optional<std::string> url = EndpointUrl();
        if (!url) co_return;
        // This gate must stay ahead of CreateAsync and the request, so that without consent no ids
        // are collected and nothing is posted.
        if (!co_await IsAllowedAsync()) co_return;
        if (co_await InternetChecker::IsOfflineAsync(true)) co_return;
        const SendData data = co_await SendData::CreateAsync(std::move(character), std::move(csv), workId, missionNumber, taskNumber,
                                                             isDisplayOriginal);
        Platform::Net::HttpRequest request;
        request.method = "POST";
        request.url = *url;
        request.headers = {{"Content-Type", "application/json"}};
        request.body = data.ToJson();
        // The local copy keeps the hook alive across the await, even if it is replaced meanwhile.
        auto send = OnSendRequestAsync.Get();
        // The answer is received and dropped: nothing here depends on what the server says.
        if (send) {
            (void)co_await send(std::move(request));
        } else {
            (void)co_await Platform::Net::HttpClient::Get().SendAsync(std::move(request));
        }
    } catch (...) {
    }
}

}  // namespace MyProject
