/*
 * Runs the geolocation lookup against a small HTTP server on the loopback interface, and checks
 * the JSON reader on its own. The server's address reaches the lookup through the shared SDK
 * settings, so it is set there before Fetch is called. Fetch then steps frames while the request
 * and the server work on threads of their own. A server answers a single connection and its
 * destructor waits for that, so each one made needs a request sent to it.
 */
#include "sdk/sample/Geolocalisation.h"

#include "sdk/SdkTypes.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "tests/support/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace VorlaInternal;

namespace
{
/// Answers one HTTP request on a loopback port with a fixed body.
class LoopbackServer
{
public:
    explicit LoopbackServer(std::string body) : body(std::move(body))
    {
        // The address is zeroed and its port left at 0, which makes the system pick a free one.
        // Test runs side by side therefore do not compete for a fixed port.
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            ADD_FAILURE() << "the loopback server could not bind a port";
        // Asks the socket which port it was given, as Address needs the real number.
        socklen_t length = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Listening starts before the constructor returns, so a client that connects before the
        // thread reaches accept is queued rather than refused.
        listen(listener, 1);
        server = std::thread([this] { Serve(); });
    }

    ~LoopbackServer()
    {
        // The thread still uses the listener and the body, so it has to finish before the socket
        // is closed and the members go.
        server.join();
        close(listener);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/json"; }

private:
    void Serve()
    {
        const int client = accept(listener, nullptr, nullptr);
        char request[4096];
        // The request is read but not looked at: closing a socket with unread input can reset the
        // connection and lose the answer.
        [[maybe_unused]] const auto received = recv(client, request, sizeof(request), 0);
        // The length is that of the body in bytes, so "[1, 2]" announces 6 and an empty body 0.
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        [[maybe_unused]] const auto sent = send(client, answer.data(), answer.size(), 0);
        close(client);
    }

    std::string body;
    int listener = -1;
    int port = 0;
    std::thread server;
};
} // namespace

class GeolocalisationTest : public EngineTest
{
protected:
    GeolocalisationTest()
    {
        RegisterSdkTypes();
        settings = std::make_shared<VorlaSDKSettings>();
        VorlaSDKSettings::SetInstance(settings);
    }

    /// Fetches and runs frames until an answer arrived; gives "success", "fail" or "" when none came.
    std::string Fetch()
    {
        Engine::SceneObject& asker = MakeObject("Asker");
        auto& component = asker.AddComponent<Engine::Behaviour>();
        // Stays empty until one of the callbacks runs, which is what ends the loop. Success adds
        // the city, so a test compares with "success Kerbton".
        std::string outcome;
        GeolocalisationUtility::FetchGeolocalisationData(
            component, [&](const GeolocalisationData& data) { outcome = "success " + data.city; },
            [&] { outcome = "fail"; });
        // The request runs on its own thread, which a busy machine may hold up for a while: frames are stepped
        // until the routine has seen its answer, and the deadline only keeps a lost answer from hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (outcome.empty() && std::chrono::steady_clock::now() < deadline)
        {
            RunFrame();
            std::this_thread::yield();
        }
        return outcome;
    }

    // Hides the application settings that EngineTest keeps under the same name; in these tests the
    // name means the SDK's settings.
    std::shared_ptr<VorlaSDKSettings> settings;
};

TEST_F(GeolocalisationTest, ASuccessfulAnswerFromTheServiceIsParsed)
{
    // Leaves out fields such as region and zip, so the lookup must succeed without them.
    const LoopbackServer server(R"({"status":"success","country":"Exampleland","countryCode":"EX","city":"Kerbton",)"
                                R"("lat":12.5,"lon":-3.25,"query":"127.0.0.1"})");
    settings->geolocationAddress = server.Address();
    EXPECT_EQ(Fetch(), "success Kerbton");
}

TEST_F(GeolocalisationTest, AFailedStatusOrADamagedAnswerFailsWithoutACrash)
{
    // In turn a well-formed refusal, text that is not JSON, valid JSON that is a list instead of
    // an object, and an empty body.
    for (const char* body : {R"({"status":"fail","message":"reserved range"})", "{not json", "[1, 2]", ""})
    {
        SCOPED_TRACE(body);
        const LoopbackServer server(body);
        settings->geolocationAddress = server.Address();
        EXPECT_EQ(Fetch(), "fail");
    }
}

TEST_F(GeolocalisationTest, NoAddressAsksNobody)
{
    // No server runs and the address keeps its default. The failure callback must still be called,
    // or Fetch would step frames until its deadline and return an empty string.
    EXPECT_EQ(Fetch(), "fail");
}

TEST(GeolocalisationDataTest, ReadsEveryFieldAndListsThemInOrder)
{
    // The longitude is given as a whole number and must be read as a number all the same, then
    // listed as 2 without decimals.
    const auto data = GeolocalisationData::FromJson(
        R"({"status":"success","country":"C","countryCode":"CC","region":"R","regionName":"RN","city":"Ci",)"
        R"("zip":"Z","lat":1.5,"lon":2,"timezone":"T","isp":"I","org":"O","query":"Q"})");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->Success());
    EXPECT_EQ(data->ToString(), "Success = True | country = C | countryCode = CC | region = R | regionName = RN | "
                                "city = Ci | zip = Z | lat = 1.5 | lon = 2 | timezone = T | isp = I | org = O | "
                                "query = Q");
}
