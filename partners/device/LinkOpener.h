#pragma once

#include <string>
#include <vector>

namespace Partners
{

/// Opens web pages and mail links in the desktop's own handler. Only "http", "https" and "mailto" links
/// are opened; anything else is refused with an error.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;

    /// Gives whether the link was handed on.
    virtual bool OpenURL(const std::string& url) = 0;
};

/// True for a link of an allowed scheme with something after it.
bool IsOpenableLink(const std::string& url);

/// Hands links to the desktop (never through a shell).
class DesktopLinkOpener final : public LinkOpener
{
public:
    bool OpenURL(const std::string& url) override;
};

/// Keeps the links it is asked to open, and opens nothing: what tests and headless runs use.
class RecordingLinkOpener final : public LinkOpener
{
public:
    bool OpenURL(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

} // namespace Partners
