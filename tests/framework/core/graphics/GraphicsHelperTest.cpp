#include "framework/core/graphics/GraphicsHelper.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/framework/core/FrameworkTest.h"

#include <memory>
#include <string>
#include <vector>

using Engine::Color;
using Engine::Color32;
using Engine::Texture;
using Engine::TextureFormat;
using Engine::Vector2Int;
using Maldrek::Helper::GraphicsHelper;

namespace
{
/// Stands in for the drawing system: the pixel (x, y) of every render texture is (x, y, 7), and a block that is
/// not wholly inside it cannot be read.
class PatternBackend : public Engine::Graphics::Backend
{
public:
    bool ReadPixels(const Engine::RenderTexture* source, const Engine::Rect& block,
                    std::vector<Color32>& pixels) override
    {
        sources.push_back(source);
        if (!source || block.x < 0 || block.y < 0 || block.XMax() > static_cast<float>(source->Width()) ||
            block.YMax() > static_cast<float>(source->Height()))
            return false;

        pixels.clear();
        for (int y = static_cast<int>(block.y); y < static_cast<int>(block.YMax()); ++y)
        {
            for (int x = static_cast<int>(block.x); x < static_cast<int>(block.XMax()); ++x)
                pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
        }
        return true;
    }

    Engine::FrameStats LastFrame() const override { return {}; }

    std::vector<const Engine::RenderTexture*> sources;
};

class GraphicsHelperTest : public FrameworkTest
{
protected:
    GraphicsHelperTest()
    {
        StartFrameworkWithLog();
        Engine::Graphics::SetBackend(&backend);
    }
    ~GraphicsHelperTest() override { Engine::Graphics::SetBackend(nullptr); }

    /// Every pixel of the texture is the pattern, from (x0, y0).
    static void ExpectPattern(const Texture& texture, int x0, int y0)
    {
        for (int y = 0; y < texture.Height(); ++y)
        {
            for (int x = 0; x < texture.Width(); ++x)
            {
                EXPECT_EQ(texture.GetPixel(x, y).ToColor32(),
                          (Color32{static_cast<std::uint8_t>(x0 + x), static_cast<std::uint8_t>(y0 + y), 7, 255}))
                    << x << ", " << y;
            }
        }
    }

    /// The pixels that are not white.
    static std::vector<Vector2Int> Painted(const Texture& texture)
    {
        std::vector<Vector2Int> painted;
        for (int y = 0; y < texture.Height(); ++y)
        {
            for (int x = 0; x < texture.Width(); ++x)
            {
                if (texture.GetPixel(x, y) != Color::White)
                    painted.push_back({x, y});
            }
        }
        return painted;
    }

    static std::shared_ptr<Texture> Named(std::shared_ptr<Texture> texture, std::string name)
    {
        texture->name = std::move(name);
        return texture;
    }

    PatternBackend backend;
    std::shared_ptr<Engine::RenderTexture> target = Engine::RenderTexture::Create(8, 6);
};
} // namespace

TEST_F(GraphicsHelperTest, AMipLevelIsNeverSmallerThanOnePixelAndCountsModuloThirtyTwo)
{
    const auto texture = Texture::Create(8, 2);
    struct Case
    {
        int mipLevel;
        Vector2Int size;
    };
    for (const auto [mipLevel, size] :
         {Case{0, {8, 2}}, Case{1, {4, 1}}, Case{3, {1, 1}}, Case{9, {1, 1}}, Case{33, {4, 1}}, Case{-1, {1, 1}}})
        EXPECT_EQ(GraphicsHelper::GetMipMapSize(*texture, mipLevel), size) << mipLevel;
}

TEST_F(GraphicsHelperTest, AMipLevelBecomesATextureOfItsOwnAndALevelPastTheLastIsAnError)
{
    const auto texture = Texture::Create(4, 4);
    texture->SetPixel(0, 0, Color::Red);
    texture->SetPixel(1, 1, Color::Red);

    const auto level = GraphicsHelper::GetMipMapTexture(*texture, 1, false);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Width(), 2);
    EXPECT_EQ(level->Format(), TextureFormat::ARGB32);
    EXPECT_EQ(level->MipmapCount(), 1);
    std::vector<Color32> levelPixels;
    for (const Color& pixel : texture->GetPixels(1))
        levelPixels.push_back(pixel.ToColor32());
    EXPECT_EQ(level->GetPixels32(), levelPixels);
    EXPECT_EQ(GraphicsHelper::GetMipMapTexture(*texture, 1, true)->MipmapCount(), 2);

    EXPECT_EQ(GraphicsHelper::GetMipMapTexture(*texture, 3, false), nullptr);
    EXPECT_EQ(GraphicsHelper::GetMipMapTexture(*texture, -1, false), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"<GraphicsHelper>Unable to retrieve mip level 3 [Texture MipMap Count : 3",
                                        "<GraphicsHelper>Unable to retrieve mip level -1 [Texture MipMap Count : 3"}));
}

TEST_F(GraphicsHelperTest, ARenderTargetIsFetchedWholeOrByRectangle)
{
    const auto whole = GraphicsHelper::FetchRenderTargetFast(target);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Width(), 8);
    EXPECT_EQ(whole->Height(), 6);
    EXPECT_EQ(whole->Format(), TextureFormat::ARGB32);
    EXPECT_EQ(whole->MipmapCount(), 1);
    ExpectPattern(*whole, 0, 0);

    const auto block = GraphicsHelper::FetchRenderTargetFast(target, {2, 3, 4, 2});
    EXPECT_EQ(block->Width(), 4);
    ExpectPattern(*block, 2, 3);

    const auto readBack = GraphicsHelper::FetchRenderTarget(target, {1, 1, 3, 5});
    EXPECT_EQ(readBack->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(readBack->Height(), 5);
    ExpectPattern(*readBack, 1, 1);
    ExpectPattern(*GraphicsHelper::FetchRenderTarget(target), 0, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GraphicsHelperTest, AReadBackLeavesTheActiveRenderTargetAsItWas)
{
    const auto screenShot = Engine::RenderTexture::Create(2, 2);
    Engine::RenderTexture::SetActive(screenShot);
    GraphicsHelper::FetchRenderTarget(target);

    EXPECT_EQ(backend.sources, std::vector<const Engine::RenderTexture*>{target.get()});
    EXPECT_EQ(Engine::RenderTexture::Active(), screenShot);
    Engine::RenderTexture::SetActive(nullptr);
}

TEST_F(GraphicsHelperTest, ATextureCanBeSharedAsAnotherFormatOrShownAsASprite)
{
    const auto texture = Texture::Create(4, 2);
    const auto external =
        GraphicsHelper::CreateExternalTexture(*texture, GraphicsHelper::GetCompressedFormatRGB(), false, true);
    external->SetPixel(3, 1, Color::Blue);
    EXPECT_EQ(texture->GetPixel(3, 1), Color::Blue);
    EXPECT_EQ(static_cast<int>(external->Format()), 45);
    EXPECT_EQ(static_cast<int>(GraphicsHelper::GetCompressedFormatARGB()), 47);
    EXPECT_TRUE(external->Linear());

    const auto sprite = GraphicsHelper::CreateSpriteOnTexture(texture);
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->GetRect(), (Engine::Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->Pivot(), (Engine::Vector2{0.5f, 0.5f}));
}

TEST_F(GraphicsHelperTest, PaintingFillsOneCellOfTheSampleGrid)
{
    const auto texture = Named(Texture::Create(6, 4), "Paint");
    GraphicsHelper::ChangePixelColor(*texture, {1, 1}, Color::Red, 3, 2, true);
    EXPECT_EQ(Painted(*texture), (std::vector<Vector2Int>{{3, 2}, {4, 2}, {5, 2}, {3, 3}, {4, 3}, {5, 3}}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GraphicsHelperTest, PaintingWithAGridThatDoesNotFitOrACellOutsideIsAnError)
{
    const auto texture = Named(Texture::Create(100, 100), "Paint");
    GraphicsHelper::ChangePixelColor(*texture, {0, 0}, Color::Red, 3, 3, true);
    GraphicsHelper::ChangePixelColor(*texture, {0, 0}, Color::Red, 0, 10, true);
    GraphicsHelper::ChangePixelColor(*texture, {10, 0}, Color::Red, 10, 10, true);
    GraphicsHelper::ChangePixelColor(*texture, {0, -1}, Color::Red, 10, 10, true);
    GraphicsHelper::ChangePixelColor(*texture, {0x7FFFFFFF, 0}, Color::Red, 4, 4, true);

    EXPECT_TRUE(Painted(*texture).empty());
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "<GraphicsUtils>Error on sampling size for the texture PaintSamples : [3, 3] : Size :(100,100)",
                  "<GraphicsUtils>Error on sampling size for the texture PaintSamples : [0, 10] : Size :(100,100)",
                  "<GraphicsUtils>Out of bounds position : (100, 0) for the texture: Paint",
                  "<GraphicsUtils>Out of bounds position : (0, -10) for the texture: Paint",
                  "<GraphicsUtils>Out of bounds position : (8589934588, 0) for the texture: Paint"}));
}

TEST_F(GraphicsHelperTest, BoundsIncludeTheFirstPixelAndExcludeTheSize)
{
    const auto texture = Texture::Create(4, 2);
    EXPECT_TRUE(GraphicsHelper::IsInBounds(*texture, {0, 0}));
    EXPECT_TRUE(GraphicsHelper::IsInBounds(*texture, {3, 1}));
    EXPECT_FALSE(GraphicsHelper::IsInBounds(*texture, {4, 1}));
    EXPECT_FALSE(GraphicsHelper::IsInBounds(*texture, {3, 2}));
    EXPECT_FALSE(GraphicsHelper::IsInBounds(*texture, {-1, 0}));
}

TEST_F(GraphicsHelperTest, ClearingFillsEveryPixelAndCopyingTakesTheLowerLeftBlockBothHave)
{
    const auto from = Texture::Create(3, 1);
    GraphicsHelper::ClearTexture(*from, Color::Green);
    EXPECT_EQ(from->GetPixels(), std::vector<Color>(3, Color::Green));

    const auto target = Texture::Create(2, 2);
    GraphicsHelper::CopyTexture(*target, *from);
    EXPECT_EQ(target->GetPixels(), (std::vector<Color>{Color::Green, Color::Green, Color::White, Color::White}));
}
