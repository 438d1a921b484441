/*
 * Checks the reading of RIFF/WAVE files with cue points, first on a file from the engine's own
 * encoder and then on files put together byte by byte. The helpers nest: Format and Cues give
 * chunk data, Chunk adds the header and padding, Riff joins the chunks, and the fixture writes the
 * result to disk for WaveFileMeta to parse. Two kinds of bad input are kept apart: a broken file
 * structure gives an object that is not valid, while a missing file or a field outside its chunk
 * throws.
 */
#include "framework/services/audio/WaveFileMeta.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "tests/framework/services/ServicesTest.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Maldrek::Audio;

namespace
{
using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Lowest byte first, as RIFF stores numbers: 0x12345678 is appended as 78 56 34 12.
void AppendU32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A chunk as it stands in a file: id, size, data and the pad byte of an odd size.
Bytes Chunk(std::string_view id, const Bytes& data, std::uint32_t size)
{
    Bytes chunk;
    Append(chunk, id);
    AppendU32(chunk, size);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The padding follows the real data and not `size`, which a test may set to a false value. The
    // three bytes of "junk" take 12 in the file: 8 of header, 3 of data and 1 of padding, with 3
    // as the stated size.
    if (data.size() % 2 != 0)
        chunk.push_back(0);
    return chunk;
}

Bytes Chunk(std::string_view id, const Bytes& data)
{
    return Chunk(id, data, static_cast<std::uint32_t>(data.size()));
}

Bytes Riff(std::string_view form, const std::vector<Bytes>& chunks)
{
    Bytes file;
    Append(file, "RIFF");
    // The total size stays 0 even in the file that is expected to be valid, so the parser has to
    // find the end by the real length of the file.
    AppendU32(file, 0);
    Append(file, form);
    for (const Bytes& chunk : chunks)
        file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

Bytes Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    Bytes data;
    const auto u16 = [&](std::uint16_t value)
    {
        data.push_back(static_cast<std::uint8_t>(value));
        data.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    u16(tag);
    u16(channels);
    AppendU32(data, rate);
    // Bytes per second, then bytes per frame: 8000 Hz mono at 16 bits gives 16000 and 2.
    AppendU32(data, rate * channels * bits / 8);
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(bits);
    return data;
}

// A count followed by 24 bytes for each point, with the position written both as the second field
// and as the last, the sample start. Two points make 4 + 48 = 52 bytes.
Bytes Cues(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& cues)
{
    Bytes data;
    AppendU32(data, static_cast<std::uint32_t>(cues.size()));
    for (const auto& [id, position] : cues)
    {
        AppendU32(data, id);
        AppendU32(data, position);
        Append(data, "data");
        AppendU32(data, 0);
        AppendU32(data, 0);
        AppendU32(data, position);
    }
    return data;
}

class WaveFileMetaTest : public ServicesTest
{
protected:
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) const
    {
        // Written by asset name but read back by full path, so this relies on assets being written
        // under the test's data folder.
        Engine::Assets::WriteBytes(name, bytes);
        return DataFolder().Path() / name;
    }
};
} // namespace

TEST_F(WaveFileMetaTest, CuePointsOfAWrittenSoundComeBackAsMarkersNamedByTheirLabels)
{
    const auto clip = Engine::AudioClip::Create("Loop", 2, 44100, std::vector<float>(std::size_t{2} * 44100, 0.25f));
    // The second point has no text and must come back as "Unknown"; the third checks that a
    // semicolon in a name is kept.
    const std::vector<Engine::WavCuePoint> cues{{3, 22050, "Drop"}, {8, 30000, ""}, {9, 44000, "Bass;Kick"}};
    const WaveFileMeta file(Write("Loop.wav", Engine::EncodeWav(*clip, cues)));

    ASSERT_TRUE(file.IsValid());
    EXPECT_EQ(file.Format(), WaveFileMeta::AudioFormat::eStereo) << "the PCM tag, as the file gives it";
    EXPECT_EQ(file.ChannelsCount(), 2u);
    EXPECT_EQ(file.SampleRate(), 44100u);
    EXPECT_EQ(file.ByteRate(), 44100u * 4);
    EXPECT_EQ(file.BitsPerSample(), 16u);
    EXPECT_EQ(file.chunksId, (std::vector<std::string>{"fmt ", "data", "cue ", "LIST"}));
    EXPECT_EQ(file.subChunks.size(), 4u);
    EXPECT_EQ(file.subChunks[1].Name(), "data");
    // Two channels of 44100 frames at two bytes a sample, 176400 bytes in all.
    EXPECT_EQ(file.subChunks[1].size, 2u * 44100 * 2);
    ASSERT_EQ(file.MarkerCount(), 3);
    EXPECT_EQ(file.cuePoints[2].dataChunkId, "data");
    EXPECT_EQ(file.cuePoints[2].sampleStart, 44000u);
    // The cue id and "Drop" with its zero make nine bytes, an odd size, hence the pad byte. The
    // length of 6 is given because a plain literal would end at its first zero.
    EXPECT_EQ(file.cuePointLabels.at(3), std::string("Drop\0\0", 6)) << "the text as stored, zero and pad byte";

    const auto drop = file.GetMarker(0);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->name, "Drop");
    EXPECT_EQ(drop->id, 3u);
    EXPECT_EQ(drop->position, 22050);
    EXPECT_EQ(drop->soundSamplingRate, 44100);
    EXPECT_FLOAT_EQ(drop->PositionInTime(), 0.5f);
    SoundMarker shown = *drop;
    shown.Initialize();
    EXPECT_EQ(shown.timePosition, "0.5 s");
    EXPECT_EQ(file.GetMarker(1)->name, "Unknown");
    EXPECT_EQ(file.GetMarker(2)->name, "Bass;Kick");
    // Three markers take the indexes 0 to 2; one past the end or below zero gives an empty result
    // and no exception.
    EXPECT_FALSE(file.GetMarker(3));
    EXPECT_FALSE(file.GetMarker(-1));
}

TEST_F(WaveFileMetaTest, OddChunksArePaddedAndOtherListsAndEntriesAreSkipped)
{
    Bytes labels;
    Append(labels, "adtl");
    Bytes note;
    AppendU32(note, 5);
    // With the four id bytes this makes 15, an odd size. A parser that missed the pad byte would
    // start the next entry one byte early and lose both labels.
    Append(note, "longer note");
    labels.push_back('n');
    Append(labels, "ote");
    AppendU32(labels, static_cast<std::uint32_t>(note.size()));
    labels.insert(labels.end(), note.begin(), note.end());
    labels.push_back(0); // "note" of an odd size: its pad byte.
    Append(labels, "labl");
    // Four id bytes, "Kick" and its zero; the second zero pushed below is padding and is not
    // counted.
    AppendU32(labels, 9);
    AppendU32(labels, 5);
    Append(labels, "Kick");
    labels.push_back(0);
    labels.push_back(0);
    Append(labels, "labl"); // An editor that shortened a label left the old text after its zero.
    AppendU32(labels, 12);
    AppendU32(labels, 6);
    // The explicit length carries the text past its zero and stops at "Snar". Together with the id
    // that is 12 bytes, an even size, so no padding follows.
    Append(labels, std::string_view("Hat\0Snare", 8));
    Bytes info;
    // A list of another type, holding only the id of an entry and no size, so reading it as labels
    // would run off its end.
    Append(info, "INFOIART");

    const WaveFileMeta file(Write(
        "Odd.wav", Riff("WAVE", {Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("junk", {1, 2, 3}), Chunk("LIST", info),
                                 Chunk("cue ", Cues({{5, 4000}, {6, 6000}})), Chunk("LIST", labels)})));
    ASSERT_TRUE(file.IsValid());
    EXPECT_EQ(file.chunksId, (std::vector<std::string>{"fmt ", "junk", "LIST", "cue ", "LIST"}));
    EXPECT_EQ(file.MarkerCount(), 2);
    ASSERT_EQ(file.cuePointLabels.size(), 2u);
    EXPECT_EQ(file.cuePointLabels.at(5), std::string("Kick\0\0", 6)) << "five text bytes and the pad byte";
    const auto kick = file.GetMarker(0);
    const auto hat = file.GetMarker(1);
    ASSERT_TRUE(kick && hat);
    EXPECT_EQ(kick->name, "Kick");
    EXPECT_EQ(kick->soundSamplingRate, 8000);
    EXPECT_EQ(hat->name, "Hat") << "a name ends at the first zero";
}

TEST_F(WaveFileMetaTest, AFileThatIsNotWholeOrNotAWaveIsNotValid)
{
    const Bytes format = Chunk("fmt ", Format(1, 1, 8000, 16));
    Bytes cut = Riff("WAVE", {format, Chunk("cue ", Cues({{1, 10}}))});
    // The cue chunk still states 28 bytes of data, but only 22 are left.
    cut.resize(cut.size() - 6);
    Bytes header = Riff("WAVE", {format});
    // Four of the eight bytes that a chunk header needs.
    Append(header, "cue ");
    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    // The last case aims at overflow: its data starts at offset 44, and 44 + 0xFFFFFFF0 wraps to
    // 28 in 32 bits, which would look like a place inside the file.
    for (const auto& [name, bytes] : {
             Case{"a video", Riff("AVI ", {format, Chunk("cue ", Cues({{1, 10}}))})},
             Case{"shorter than its header", Bytes{'R', 'I', 'F', 'F', 0}},
             Case{"cut inside a chunk", cut},
             Case{"cut inside a chunk header", header},
             Case{"a chunk larger than the file", Riff("WAVE", {format, Chunk("data", {0, 0}, 0xFFFFFFF0)})},
         })
    {
        SCOPED_TRACE(name);
        const WaveFileMeta file(Write("Bad.wav", bytes));
        EXPECT_FALSE(file.IsValid());
        EXPECT_FALSE(file.GetMarker(0));
    }
}

TEST_F(WaveFileMetaTest, AMissingFileOrAFieldPastItsChunkThrowsToTheCaller)
{
    EXPECT_THROW(WaveFileMeta(DataFolder().Path() / "Missing.wav"), std::filesystem::filesystem_error);

    Bytes shortLabel;
    Append(shortLabel, "adtllabl");
    // The entry states two bytes, fewer than the four of the cue id that has to come first.
    AppendU32(shortLabel, 2);
    AppendU32(shortLabel, 1);
    // The outer chunk sizes are right here, so the structure passes and the fault shows only when
    // fields are read: nine cue points are announced with four bytes after the count, and the
    // format holds four bytes of its sixteen.
    for (const auto& [name, chunk] : {std::pair{"too many cue points", Chunk("cue ", {9, 0, 0, 0, 1, 0, 0, 0})},
                                      std::pair{"a label shorter than its cue id", Chunk("LIST", shortLabel)},
                                      std::pair{"a short format", Chunk("fmt ", {1, 0, 1, 0})}})
    {
        SCOPED_TRACE(name);
        const auto path = Write("Broken.wav", Riff("WAVE", {chunk}));
        EXPECT_THROW(WaveFileMeta{path}, std::out_of_range);
    }

    std::size_t marker = 0;
    // With the last argument true the first byte is the highest. The marker moves past the bytes
    // read, and the call after next relies on that: it starts at 3 in an array of one byte.
    EXPECT_EQ(WaveFileMeta::ByteToInt({0x12, 0x34, 0x56}, marker, 3, true), 0x123456u);
    EXPECT_EQ(marker, 3u);
    EXPECT_THROW(WaveFileMeta::ByteToInt({0x12}, marker, 1), std::out_of_range);
}
