#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace Partners
{

class CallbackThread;

struct WebResponse
{
    bool networkError = false;
    std::string error;
    long statusCode = 0;
    std::string body;
};

/// A web request on its way: it completes on another thread, and the main thread polls it (a routine waits
/// for `IsDone`).
class WebRequest
{
public:
    bool IsDone() const { return done.load(); }
    /// The answer; read it once `IsDone`.
    WebResponse Response() const;

    void Complete(WebResponse answer);

private:
    mutable std::mutex mutex;
    WebResponse response;
    std::atomic<bool> done = false;
};

/// GET requests over HTTP.
class WebClient
{
public:
    virtual ~WebClient() = default;

    virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;
};

/// Requests made with the web library on a thread of their own, with a timeout; only "http" and "https".
class HttpWebClient final : public WebClient
{
public:
    static constexpr long timeoutSeconds = 10;

    HttpWebClient();
    ~HttpWebClient() override;

    std::shared_ptr<WebRequest> Get(const std::string& url) override;

private:
    std::unique_ptr<CallbackThread> thread;
};

} // namespace Partners
