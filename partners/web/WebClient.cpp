/*
 * Fetches web pages on one worker thread and hands each answer over through a shared `WebRequest`.
 * `Get` returns at once, `Fetch` blocks the worker, and `Complete` publishes the result to whoever
 * polls. Requests of one client therefore run one after another.
 */
#include "partners/web/WebClient.h"

#include "partners/threading/CallbackThread.h"

#include <curl/curl.h>

namespace Partners
{

WebResponse WebRequest::Response() const
{
    const std::lock_guard lock(mutex);
    return response;
}

void WebRequest::Complete(WebResponse answer)
{
    {
        const std::lock_guard lock(mutex);
        response = std::move(answer);
    }
    // Set last, so that a poller who sees `IsDone` finds the whole answer stored.
    done.store(true);
}

namespace
{
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    // The library may deliver a body in several pieces, and takes any other count than the one
    // offered as a write error that ends the transfer.
    return size * count;
}

WebResponse Fetch(const std::string& url)
{
    WebResponse response;
    CURL* curl = curl_easy_init();
    if (!curl)
        return {true, "the web library could not start", 0, {}};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, HttpWebClient::timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = curl_easy_perform(curl);
    // An HTTP error is not a network error: a 404 page arrives with `networkError` false and
    // `statusCode` 404.
    if (result != CURLE_OK)
    {
        response.networkError = true;
        response.error = curl_easy_strerror(result);
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    curl_easy_cleanup(curl);
    return response;
}
} // namespace

HttpWebClient::HttpWebClient() : thread(std::make_unique<CallbackThread>()) {}

HttpWebClient::~HttpWebClient() = default;

std::shared_ptr<WebRequest> HttpWebClient::Get(const std::string& url)
{
    auto request = std::make_shared<WebRequest>();
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    if (!web)
    {
        request->Complete({true, "only http and https addresses are fetched", 0, {}});
        return request;
    }
    // The task shares ownership, so the request stays valid even if the caller drops it.
    thread->Post([request, url] { request->Complete(Fetch(url)); });
    return request;
}

} // namespace Partners
