/*
 * Tests saving and loading of bytes and textures inside a save folder, comparing the files byte
 * for byte where the format matters. Helpers build the expected little-endian content by hand, so
 * the tests do not depend on the saving code to describe its own format. Textures are written
 * either raw or as a JPEG, each behind a tag that loading uses to tell them apart. Refused or
 * failed operations are seen through the files left unchanged, the logged errors and the null
 * textures returned.
 */
#include "framework/core/files/SaveSystem.h"

#include "engine/render/Texture.h"
#include "tests/framework/core/FrameworkTest.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using Maldrek::Data::SaveSystem;
using Write = SaveSystem::EWriteProperty;

namespace
{
class SaveSystemTest : public FrameworkTest
{
protected:
    SaveSystemTest() { StartFrameworkWithLog(); }

    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    /// The little-endian bytes of 32-bit numbers, as the texture files hold them.
    static std::string Int32s(std::initializer_list<std::int32_t> values)
    {
        std::string bytes;
        for (const std::int32_t value : values)
        {
            // Lowest byte first, so 0x12345 becomes 45 23 01 00. The cast to unsigned keeps the
            // bits of a negative number, so -1 gives four FF bytes.
            for (int byte = 0; byte < 4; ++byte)
                bytes += static_cast<char>(std::bit_cast<std::uint32_t>(value) >> (8 * byte));
        }
        return bytes;
    }

    // Keeps the bit pattern of the float; converting its value to an integer would lose the
    // fraction.
    static std::string Float(float value) { return Int32s({std::bit_cast<std::int32_t>(value)}); }

    /// Red, green on the bottom row; blue, half-transparent grey on the top one.
    static std::shared_ptr<Engine::Texture> Checks()
    {
        auto texture = Engine::Texture::Create(2, 2);
        texture->name = "Checks";
        texture->SetPixels(std::vector<Engine::Color>{
            Engine::Color::Red, Engine::Color::Green, Engine::Color::Blue, {0.5f, 0.5f, 0.5f, 0.5f}});
        return texture;
    }
};
} // namespace

TEST_F(SaveSystemTest, BytesReplaceAFileOnlyWhenAskedTo)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end;
    // the whole blob must survive.
    SaveSystem::SaveBytes(Bytes(std::string("a\0b", 3)), "blob.bin", Write::eNormal);
    EXPECT_TRUE(SaveSystem::SavedFileExist("blob.bin"));
    EXPECT_EQ(SaveFolder().Read("blob.bin"), std::string("a\0b", 3));

    // With eNormal an existing file stays as it is, and that counts as neither an error nor a
    // warning.
    SaveSystem::SaveBytes(Bytes("new"), "blob.bin", Write::eNormal);
    EXPECT_EQ(SaveFolder().Read("blob.bin"), std::string("a\0b", 3));
    SaveSystem::SaveBytes(Bytes("new"), "blob.bin", Write::eReplace);
    EXPECT_EQ(SaveFolder().Read("blob.bin"), "new");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SaveSystemTest, OverwritingMovesTheNewFileOverTheOldAndKeepsTheOldWhenThereIsNoNewOne)
{
    SaveFolder().Write("save.dat", "old");
    SaveFolder().Write("save.tmp", "new");
    SaveSystem::OverwriteFiles("save.dat", "save.tmp");
    EXPECT_EQ(SaveFolder().Read("save.dat"), "new");
    EXPECT_FALSE(SaveSystem::SavedFileExist("save.tmp"));

    // The first call moved save.tmp away, so this one has no source: it must log an error and
    // leave save.dat alone.
    SaveSystem::OverwriteFiles("save.dat", "save.tmp");
    EXPECT_EQ(SaveFolder().Read("save.dat"), "new");
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "<SaveSystem>Unable to overwrite save.dat with save.tmp [save.tmp does not exist]"});
}

TEST_F(SaveSystemTest, ANameThatLeadsOutOfTheSaveFolderIsRefused)
{
    SaveFolder().Write("inside.dat", "kept");
    // The names climb out directly, by an absolute path, and by entering a folder and then going
    // up twice.
    for (const char* name : {"../outside.dat", "/tmp/outside.dat", "a/../../outside.dat"})
    {
        SCOPED_TRACE(name);
        SaveSystem::SaveBytes(Bytes("x"), name, Write::eReplace);
        // The source exists here, so only the refused target name keeps inside.dat from being
        // moved away.
        SaveSystem::OverwriteFiles(name, "inside.dat");
        EXPECT_FALSE(SaveSystem::SavedFileExist(name));
    }
    EXPECT_FALSE(std::filesystem::exists(SaveFolder().Path().parent_path() / "outside.dat"));
    EXPECT_EQ(SaveFolder().Read("inside.dat"), "kept");
}

TEST_F(SaveSystemTest, ARawTextureFileIsTheTagTheSizeAndFourFloatsAPixel)
{
    const auto texture = Engine::Texture::Create(2, 1);
    texture->SetPixels(std::vector<Engine::Color>{Engine::Color::Red, {0, 0.2f, 1, 0.4f}});
    SaveSystem::SaveTextureRaw(*texture, "strip.tex", Write::eNormal);

    // The green and alpha of the second pixel are read back from the texture because it may not
    // store 0.2 and 0.4 exactly.
    const std::string expected = Int32s({0x12345, 2, 1}) + Float(1) + Float(0) + Float(0) + Float(1) + Float(0) +
                                 Float(texture->GetPixel(1, 0).g) + Float(1) + Float(texture->GetPixel(1, 0).a);
    // Three header numbers of 4 bytes and two pixels of 16 bytes: 12 + 32 = 44.
    EXPECT_EQ(SaveFolder().Read("strip.tex")->size(), 44u);
    EXPECT_EQ(SaveFolder().Read("strip.tex"), expected);
}

TEST_F(SaveSystemTest, SavedTexturesLoadBackInBothFormats)
{
    const auto texture = Checks();
    SaveSystem::SaveTextureRaw(*texture, "raw.tex", Write::eReplace);
    SaveSystem::SaveTextureCompressed(*texture, "small.tex", 100, Write::eReplace);
    EXPECT_EQ(SaveFolder().Read("small.tex")->substr(0, 6), Int32s({0x1234}) + "\xFF\xD8") << "a JPEG behind its tag";

    const auto raw = SaveSystem::LoadTexture("raw.tex");
    ASSERT_TRUE(raw);
    // The raw format must return the same pixels, while the JPEG is checked only for its size and
    // for a roughly red corner.
    EXPECT_EQ(raw->GetPixels32(), texture->GetPixels32());

    const auto compressed = SaveSystem::LoadTexture("small.tex");
    ASSERT_TRUE(compressed);
    EXPECT_EQ(compressed->Width(), 2);
    EXPECT_EQ(compressed->Height(), 2);
    EXPECT_GT(compressed->GetPixel(0, 0).r, 0.6f) << "lossy, but still red";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveSystemTest, ATextureIsNotSavedOverAFileItMustKeepNorWhenItsPixelsAreGone)
{
    SaveFolder().Write("kept.tex", "old");
    const auto texture = Checks();
    SaveSystem::SaveTextureRaw(*texture, "kept.tex", Write::eNormal);
    SaveSystem::SaveTextureCompressed(*texture, "kept.tex", 75, Write::eNormal);
    EXPECT_EQ(SaveFolder().Read("kept.tex"), "old");
    EXPECT_TRUE(Errors().empty());

    // After this the pixels can no longer be read, so both saves must log an error and create no
    // file, even with eReplace.
    texture->Apply(false, true);
    SaveSystem::SaveTextureRaw(*texture, "gone.tex", Write::eReplace);
    SaveSystem::SaveTextureCompressed(*texture, "gone.tex", 75, Write::eReplace);
    EXPECT_FALSE(SaveSystem::SavedFileExist("gone.tex"));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "<SaveSystem>Unable to save texture Checks to gone.tex The texture is not readable",
                            "<SaveSystem>Unable to save texture Checks to gone.tex The texture is not readable"}));
}

TEST_F(SaveSystemTest, AMissingForeignOrDamagedTextureFileLoadsAsNone)
{
    const std::string onePixel = Float(1) + Float(1) + Float(1) + Float(1);
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // Each case breaks one check on the header or data. A size of 1 by 2 needs 32 bytes but has
    // 16. The product of -1 and -1 is 1, which would fit the single pixel, so the sign has to be
    // checked by itself. 65536 times 65536 is 2^32, which wraps to 0 in 32 bits and would then
    // seem to fit.
    for (const auto& [what, bytes] :
         {Case{"another kind", Int32s({0x7FFFFFFF}) + onePixel},
          Case{"shorter than a tag", std::string("\x45\x23\x01", 3)}, Case{"cut in its header", Int32s({0x12345, 1})},
          Case{"cut in its pixels", Int32s({0x12345, 1, 2}) + onePixel},
          Case{"of a negative width", Int32s({0x12345, -1, -1}) + onePixel},
          Case{"of no height", Int32s({0x12345, 1, 0}) + onePixel},
          Case{"of a size that overflows", Int32s({0x12345, 65536, 65536}) + onePixel},
          Case{"of a broken image", Int32s({0x1234}) + "\xFF\xD8 not a picture"}})
    {
        SCOPED_TRACE(what);
        SaveFolder().Write("damaged.tex", bytes);
        EXPECT_EQ(SaveSystem::LoadTexture("damaged.tex"), nullptr);
    }
    EXPECT_EQ(SaveSystem::LoadTexture("missing.tex"), nullptr);

    // A valid 1 by 1 file with extra bytes: the data must be long enough, not of the exact length.
    SaveFolder().Write("whole.tex", Int32s({0x12345, 1, 1}) + onePixel + "and more");
    EXPECT_NE(SaveSystem::LoadTexture("whole.tex"), nullptr) << "bytes past the last pixel do no harm";
}
