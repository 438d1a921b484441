#pragma once

namespace Partners
{

enum class Reachability
{
    NotReachable,
    ViaCarrierDataNetwork,
    ViaLocalAreaNetwork,
};

/// Whether the device could reach the internet now.
class NetworkReachability
{
public:
    virtual ~NetworkReachability() = default;

    virtual Reachability InternetReachability() = 0;
};

/// The desktop build counts as connected; tests may script it off.
class StandInReachability final : public NetworkReachability
{
public:
    void Script(Reachability value) { reachability = value; }

    Reachability InternetReachability() override { return reachability; }

private:
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
};

} // namespace Partners
