/*
 * Tries textures as plain pixel stores, without drawing them: encoding and decoding, loading from
 * the data folder, size limits, mip levels, shared images and the release of pixels. Corners
 * supplies a picture whose two marked corners show a flip or a lost edge, and Text turns encoded
 * bytes into the string that WriteData takes. Several tests write a file, load it through Assets
 * and then change or drop what was loaded, so the order of their steps is what they test. Failures
 * are expected as a null or empty result together with a logged error.
 */
#include "engine/render/Texture.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "tests/support/EngineTest.h"

#include <limits>
#include <string>

using namespace Engine;

namespace
{
/// Red at the bottom left, blue at the top right, green elsewhere.
std::shared_ptr<Texture> Corners(int width, int height)
{
    // The corners are painted after the green fill, which would otherwise cover them. Row 0 is the
    // bottom row.
    auto texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, Color::Green);
    texture->SetPixel(0, 0, Color::Red);
    texture->SetPixel(width - 1, height - 1, Color::Blue);
    return texture;
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}
} // namespace

class TextureTest : public EngineTest
{
protected:
    TextureTest() { RegisterEngineTypes(); }
};

TEST_F(TextureTest, APngKeepsEveryPixelTheRightWayUp)
{
    // Sides of different length show swapped axes, and red at (0, 0) shows a picture turned upside
    // down, where that corner would be green.
    const auto original = Corners(5, 3);
    const auto decoded = Texture::Decode(original->EncodeToPNG(), "corners.png");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 5);
    EXPECT_EQ(decoded->Height(), 3);
    EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
    EXPECT_EQ(decoded->GetPixel(0, 0), Color::Red);
}

TEST_F(TextureTest, AJpegKeepsThePictureNearly)
{
    auto flat = Texture::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            flat->SetPixel(x, y, x < 8 ? Palette::Coral : Palette::Teal);
    const auto decoded = Texture::Decode(flat->EncodeToJPG(90), "flat.jpg");
    ASSERT_NE(decoded, nullptr);
    // JPEG is lossy and smears colours near an edge, so the samples at x = 2 and x = 13 keep away
    // from the change at x = 8, and the comparison leaves 0.05 of room.
    const Color left = decoded->GetPixel(2, 8);
    const Color right = decoded->GetPixel(13, 8);
    EXPECT_NEAR(left.r, Palette::Coral.r, 0.05f);
    EXPECT_NEAR(right.g, Palette::Teal.g, 0.05f);
}

TEST_F(TextureTest, TexturesLoadFromTheDataFolderAndDamagedOnesAsNone)
{
    const std::string png = Text(Corners(4, 4)->EncodeToPNG());
    WriteData("images/Corners.png", png);
    // Half of the file still begins as a proper PNG, so it gets past the check of its kind and has
    // to fail later, as "cut short". The text in Noise.png fails at the first check.
    WriteData("images/Short.png", png.substr(0, png.size() / 2));
    WriteData("images/Noise.png", "not an image at all");

    const auto corners = Assets::Load<Texture>("images/Corners");
    ASSERT_NE(corners, nullptr);
    EXPECT_EQ(corners->GetPixel(3, 3), Color::Blue);
    struct Case
    {
        const char* path;
        const char* says;
    };
    for (const auto [path, says] : {Case{"images/Short", "cut short"}, Case{"images/Noise", "not a PNG or JPEG"},
                                    Case{"images/Missing", "missing"}})
    {
        SCOPED_TRACE(path);
        // Cleared for each case, so that an error left by the case before cannot satisfy the
        // checks below.
        ClearLog();
        EXPECT_EQ(Assets::Load<Texture>(path), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, path));
        EXPECT_TRUE(Logged(LogLevel::Error, says));
    }
}

TEST_F(TextureTest, ASizeThatIsNotPositiveOrTooLargeMakesNoTexture)
{
    struct Case
    {
        int width;
        int height;
    };
    // Each case has a reason: -4 x -4 multiplies to a positive 16, and the largest int times
    // itself does not fit an int, so a check of the product alone would not do. One side over the
    // limit is enough to be refused, even with the other at 1.
    for (const auto [width, height] : {Case{0, 4}, Case{4, -1}, Case{-4, -4}, Case{Texture::MaximumSize + 1, 1},
                                       Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ClearLog();
        EXPECT_EQ(Texture::Create(width, height), nullptr);
        EXPECT_EQ(Errors().size(), 1u);
    }
}

TEST_F(TextureTest, MipLevelsAverageTheFullImageAndStopAtOnePixel)
{
    auto texture = Texture::Create(4, 2);
    // Level 1 of a 4 x 2 image is 2 x 1, and each of its pixels averages a block of four. The
    // first block has two pixels set here and two left as they were created, so its average is 1
    // just when a new texture starts white. Level 2 is a single pixel, and asking for level 3
    // gives an empty list.
    texture->SetPixel(0, 0, Color::White);
    texture->SetPixel(1, 0, Color::White);
    EXPECT_EQ(texture->MipmapCount(), 3);

    const auto half = texture->GetPixels(1);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_NEAR(half[0].r, 0.5f + 0.5f * 1, 1e-6f) << "The new texture starts white";
    EXPECT_EQ(texture->GetPixels(2).size(), 1u);
    EXPECT_TRUE(texture->GetPixels(3).empty());
    EXPECT_EQ(Texture::Create(4, 2, TextureFormat::ARGB32, false)->MipmapCount(), 1);
}

TEST_F(TextureTest, TwoTexturesOverOneImageSeeEachOthersChanges)
{
    const auto original = Corners(2, 2);
    // Both textures write to one image, while format, mip levels and linear reading belong to each
    // texture by itself, as the second one shows. The copy constructor, in contrast, duplicates
    // the pixels.
    const auto sharing = Texture::SharingImage(*original);
    sharing->SetPixel(1, 0, Color::Yellow);
    EXPECT_EQ(original->GetPixel(1, 0), Color::Yellow);

    const auto linear = Texture::SharingImage(*original, TextureFormat::ARGB32, false, true);
    EXPECT_EQ(linear->GetPixel(1, 0), Color::Yellow);
    EXPECT_EQ(linear->Format(), TextureFormat::ARGB32);
    EXPECT_EQ(linear->MipmapCount(), 1);
    EXPECT_TRUE(linear->Linear());

    Texture copy(*original);
    copy.SetPixel(1, 0, Color::Black);
    EXPECT_EQ(original->GetPixel(1, 0), Color::Yellow) << "A copy has an image of its own";
}

TEST_F(TextureTest, ATextureThatLetItsPixelsGoRefusesToBeRead)
{
    const auto texture = Corners(2, 2);
    // The second argument gives up the readable pixels after the upload. From then on reads return
    // nothing and log an error; they don't crash or hand out stale pixels.
    texture->Apply(true, true);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->EncodeToPNG().empty());
    EXPECT_TRUE(texture->GetPixels().empty());
    EXPECT_FALSE(Errors().empty());
}

TEST_F(TextureTest, ALoadedTexturesPixelsGoOnceOnTheCardAndComeBackFromItsFile)
{
    WriteData("images/Corners.png", Text(Corners(4, 3)->EncodeToPNG()));
    const auto loaded = Assets::Load<Texture>("images/Corners");
    ASSERT_NE(loaded, nullptr);
    // Kept as a copy before the release, since the texture's own list is empty after it.
    const std::vector<Color32> decoded = loaded->GetPixels32();

    loaded->LetFilePixelsGo();
    EXPECT_TRUE(loaded->GetImage().pixels.empty());
    // Asking for the card's pixels decodes the file anew. The second release below shows that
    // GetPixel brings them back in the same way.
    const auto again = loaded->CardPixels();
    EXPECT_EQ(std::vector<Color32>(again.begin(), again.end()), decoded) << "The card is given the file's pixels again";
    loaded->LetFilePixelsGo();
    EXPECT_EQ(loaded->GetPixel(3, 2), Color::Blue);
    EXPECT_TRUE(loaded->IsReadable());

    // Once written, the pixels are the texture's own and stay, also in a copy.
    loaded->SetPixel(0, 0, Color::Yellow);
    // A written texture differs from its file, so letting go must do nothing here. Had the pixels
    // been dropped and read again, this corner would be red, as the file has it.
    loaded->LetFilePixelsGo();
    EXPECT_EQ(loaded->GetPixel(0, 0), Color::Yellow);
    Texture copy(*loaded); // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tried
    copy.LetFilePixelsGo();
    EXPECT_EQ(copy.GetPixel(0, 0), Color::Yellow);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TextureTest, PixelsWhoseFileChangedSizeComeBackWhiteWithAnError)
{
    WriteData("images/Corners.png", Text(Corners(4, 3)->EncodeToPNG()));
    const auto loaded = Assets::Load<Texture>("images/Corners");
    ASSERT_NE(loaded, nullptr);
    loaded->LetFilePixelsGo();
    // The file is replaced while the pixels are gone, so the next read finds 2 x 2 where the
    // texture is 4 x 3.
    WriteData("images/Corners.png", Text(Corners(2, 2)->EncodeToPNG()));

    EXPECT_EQ(loaded->GetPixel(0, 0), Color::White);
    // The texture keeps its size, and all 4 x 3 = 12 pixels are there. White can't come from
    // either file, as both have red at (0, 0).
    EXPECT_EQ(loaded->CardPixels().size(), 12u);
    EXPECT_TRUE(Logged(LogLevel::Error, "images/Corners.png has changed its size"));
}
