/*
 * Gives the recording opener a range of links and checks that a refused one both returns false and
 * leaves no record.
 */
#include "partners/device/LinkOpener.h"

#include "tests/support/EngineTest.h"

using namespace Partners;

class LinkOpenerTest : public EngineTest
{
};

TEST_F(LinkOpenerTest, OnlyWebAndMailLinksAreOpened)
{
    struct Case
    {
        const char* url;
        bool opens;
    };
    for (const auto [url, opens] :
         {Case{"https://example.com/privacy", true}, Case{"http://example.com", true},
          Case{"mailto:privacy@example.com?subject=x", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"", false},
          Case{"xdg-open https://example.com", false}})
    {
        SCOPED_TRACE(url);
        RecordingLinkOpener links;
        EXPECT_EQ(links.OpenURL(url), opens);
        EXPECT_EQ(links.Opened().size(), opens ? 1U : 0U);
    }
}
