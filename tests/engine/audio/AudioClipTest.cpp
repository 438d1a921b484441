/*
 * Checks how clips are made, written as WAVE files and read back, with files built by hand here as
 * well as those of EncodeWav. The helpers build from the inside out: Encode turns one sample into
 * bytes, Wav wraps the samples in RIFF chunks, and LoadBytes writes the result as an asset and
 * loads it through Assets. A refused file is judged by its logged error as well as by the missing
 * clip. The last tests compare a clip streamed from its file with the same samples held in memory.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/Schedule.h"
#include "tests/engine/audio/AudioTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using namespace Engine;

namespace
{
constexpr std::uint16_t Pcm = 1;
constexpr std::uint16_t Float = 3;
constexpr std::uint16_t Extensible = 0xFFFE;

// Appends the low 16 bits, low byte first as RIFF files store numbers: 8000 is 0x1F40 and goes out
// as 40 1F.
void Put16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

void PutChunk(std::vector<std::uint8_t>& bytes, std::string_view id, const std::vector<std::uint8_t>& data)
{
    bytes.insert(bytes.end(), id.begin(), id.end());
    Put32(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    // The size above leaves out this pad byte: three bytes of data have a size of 3 but take 8 + 3
    // + 1 = 12 bytes, and a reader must step over the pad to find the next chunk.
    if (data.size() % 2 == 1)
        bytes.push_back(0);
}

// Gives the bytes of one sample, where value runs from -1 to 1. A Float of any width but 32 is
// written as a 64-bit double.
std::vector<std::uint8_t> Encode(std::uint16_t format, int bits, double value)
{
    std::vector<std::uint8_t> bytes;
    if (format == Float && bits == 32)
    {
        const auto single = static_cast<float>(value);
        bytes.resize(4);
        std::memcpy(bytes.data(), &single, 4);
        return bytes;
    }
    if (format == Float)
    {
        bytes.resize(8);
        std::memcpy(bytes.data(), &value, 8);
        return bytes;
    }
    // Eight-bit samples are unsigned with silence at 128: -1 gives 0 and 0.5 gives 192, while 1
    // would give 256 and is held at 255.
    if (bits == 8)
        return {static_cast<std::uint8_t>(std::clamp(value * 128 + 128, 0.0, 255.0))};
    // Wider integers are signed. At 16 bits the scale is 32768, so 0.5 becomes 16384 and goes out
    // as 00 40; 1 is held at 32767.
    const double scale = std::ldexp(1.0, bits - 1);
    const auto integer = static_cast<std::int64_t>(std::clamp(value * scale, -scale, scale - 1));
    for (int shift = 0; shift < bits; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(integer) >> shift) & 0xFF));
    return bytes;
}

// Values that the integer and float formats tested here hold exactly, so that decoding can be
// checked for equality. +1 is left out because no integer format reaches it.
const std::vector<double> Quarters{0, 0.5, -0.5, -1};

/// A WAVE file as a sound editor might write it: a list chunk of odd size before the format, then the samples.
std::vector<std::uint8_t> Wav(std::uint16_t sampleFormat = Pcm, int bits = 16, int channels = 1, int rate = 8000,
                              bool extensible = false, const std::vector<double>& samples = Quarters)
{
    std::vector<std::uint8_t> format;
    Put16(format, extensible ? Extensible : sampleFormat);
    Put16(format, static_cast<std::uint32_t>(channels));
    Put32(format, static_cast<std::uint32_t>(rate));
    // Bytes a second, then bytes a frame: the defaults give 8000 * 1 * 16 / 8 = 16000 and 2.
    Put32(format, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(format, static_cast<std::uint32_t>(channels * bits / 8));
    Put16(format, static_cast<std::uint32_t>(bits));
    if (extensible)
    {
        // Counts the bytes that follow in the extension, 2 + 4 + 2 + 14, which makes the chunk 40
        // bytes long instead of 16.
        Put16(format, 22);
        Put16(format, static_cast<std::uint32_t>(bits));
        Put32(format, 0x3);
        Put16(format, sampleFormat);
        format.resize(format.size() + 14, 0); // The rest of the sub-format's GUID.
    }
    std::vector<std::uint8_t> data;
    for (const double sample : samples)
    {
        const auto encoded = Encode(sampleFormat, bits, sample);
        data.insert(data.end(), encoded.begin(), encoded.end());
    }

    std::vector<std::uint8_t> body{'W', 'A', 'V', 'E'};
    PutChunk(body, "LIST", {'a', 'b', 'c'});
    PutChunk(body, "fmt ", format);
    PutChunk(body, "data", data);
    std::vector<std::uint8_t> file{'R', 'I', 'F', 'F'};
    // Leaves out the eight bytes of the RIFF header itself. With the defaults it is 4 + 12 + 24 +
    // 16 = 56 for a file of 64 bytes.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

class AudioClipTest : public AudioTest
{
protected:
    // Takes the path without its extension, as Assets::Load does. One path gives one clip, so new
    // content needs a path of its own.
    std::shared_ptr<AudioClip> LoadBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        Assets::WriteBytes(path + ".wav", bytes);
        return Assets::Load<AudioClip>(path);
    }
};
} // namespace

TEST_F(AudioClipTest, AClipSurvivesAWavRoundTrip)
{
    // A quarter of a second is 11025 frames, or 22050 interleaved samples. The channels differ in
    // pitch and level, so swapping them would show.
    constexpr int rate = 44100;
    std::vector<float> samples;
    for (int i = 0; i < rate / 4; ++i)
    {
        samples.push_back(0.8f * std::sin(2 * Pi * 440 * static_cast<float>(i) / rate));
        samples.push_back(-0.3f * std::cos(2 * Pi * 220 * static_cast<float>(i) / rate));
    }
    const auto original = AudioClip::Create("Hum", 2, rate, samples);
    Assets::WriteBytes("Sounds/Hum.wav", EncodeWav(*original));

    const auto loaded = Assets::Load<AudioClip>("Sounds/Hum");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), "Hum");
    EXPECT_EQ(loaded->AssetPath(), "Sounds/Hum");
    EXPECT_EQ(loaded->SampleRate(), rate);
    EXPECT_EQ(loaded->Channels(), 2);
    EXPECT_EQ(loaded->LengthSamples(), rate / 4);
    EXPECT_FLOAT_EQ(loaded->LengthSeconds(), 0.25f);
    ASSERT_EQ(loaded->Samples().size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        // Making the clip rounds to 16 bits, an error of at most half a step. Writing and reading
        // must then change nothing more.
        ASSERT_NEAR(original->Samples()[i] * AudioClip::SampleUnit, samples[i], 0.5f / 32768) << i << ": rounded";
        ASSERT_EQ(loaded->Samples()[i], original->Samples()[i]) << i << ": the file holds what the clip holds";
    }
    EXPECT_EQ(Assets::Load<AudioClip>("Sounds/Hum"), loaded) << "one path gives one clip";
}

TEST_F(AudioClipTest, CuePointsFollowTheSamplesAndLeaveTheClipAsItWas)
{
    const auto original = AudioClip::Create("Beat", 1, 8000, std::vector<float>(801, 0.5f));
    const std::vector<WavCuePoint> cues{{1, 0, "Start"}, {2, 400, ""}, {7, 800, "Drop"}};
    const auto bytes = EncodeWav(*original, cues);

    const std::string text(bytes.begin(), bytes.end());
    // Bytes 4 to 7 hold the size, low byte first.
    const auto riffSize = static_cast<std::size_t>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24);
    EXPECT_EQ(riffSize, bytes.size() - 8);
    EXPECT_NE(text.find("cue "), std::string::npos);
    // The size 0x0a is 4 bytes of cue id, 5 letters and a closing zero. The length 18 must be
    // given, since the text has zeros inside it where a C string would end.
    EXPECT_NE(text.find(std::string("labl\x0a\0\0\0\x01\0\0\0Start\0", 18)), std::string::npos);
    // A label's text starts 12 bytes after the label does: 4 of chunk id, 4 of size and 4 of cue
    // id. The next label after Start is thus Drop's, and the nameless cue 2 has none.
    EXPECT_EQ(text.find("labl", text.find("Start")), text.find("Drop") - 12) << "one label for each named cue";
    EXPECT_EQ(bytes.size() % 2, 0u) << "odd labels are padded";

    const auto loaded = LoadBytes("Sounds/Beat", bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->LengthSamples(), 801);
    EXPECT_EQ(LoadBytes("Sounds/Plain", EncodeWav(*original))->Samples().size(), 801u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioClipTest, EveryCommonSampleFormatDecodes)
{
    struct Case
    {
        const char* name;
        std::uint16_t format;
        int bits;
        int channels;
        int rate;
        bool extensible;
    };
    for (const auto [name, format, bits, channels, rate, extensible] :
         {Case{"Pcm8", Pcm, 8, 1, 8000, false}, Case{"Pcm16", Pcm, 16, 1, 8000, false},
          Case{"Pcm24", Pcm, 24, 1, 8000, false}, Case{"Pcm32", Pcm, 32, 1, 8000, false},
          Case{"Float32", Float, 32, 1, 8000, false}, Case{"Float64", Float, 64, 1, 8000, false},
          Case{"Extensible24", Pcm, 24, 1, 8000, true}, Case{"Stereo16", Pcm, 16, 2, 96000, false}})
    {
        SCOPED_TRACE(name);
        const auto clip = LoadBytes(std::string("Sounds/") + name, Wav(format, bits, channels, rate, extensible));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->SampleRate(), rate);
        EXPECT_EQ(clip->Channels(), channels);
        // Counts samples over both channels, so the stereo case holds two frames.
        ASSERT_EQ(clip->Samples().size(), Quarters.size());
        for (std::size_t i = 0; i < Quarters.size(); ++i)
            EXPECT_EQ(clip->Samples()[i] * AudioClip::SampleUnit, static_cast<float>(Quarters[i]));
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioClipTest, ADamagedOrMissingFileGivesAnErrorNamingItAndNoClip)
{
    struct Case
    {
        const char* name;
        std::function<std::vector<std::uint8_t>()> bytes; ///< None: no file.
        const char* problem;
    };
    // Wraps one harm into a maker of files that applies it to the default file. The inner function
    // keeps its own copy of harm, because the argument is gone by the time the case runs.
    const auto damaged = [](const std::function<void(std::vector<std::uint8_t>&)>& harm)
    {
        return [harm]
        {
            auto bytes = Wav();
            harm(bytes);
            return bytes;
        };
    };
    // The default file ends in a data chunk with 8 bytes of header and 8 of samples. NoData
    // renames that chunk, Cut leaves 5 of the 8 bytes it announces, and Video overwrites the form
    // name at byte 8.
    const std::vector<Case> cases{
        {"Missing", nullptr, "missing"},
        {"Empty", [] { return std::vector<std::uint8_t>(); }, "not a RIFF file"},
        {"Video", damaged([](auto& bytes) { std::memcpy(bytes.data() + 8, "AVI ", 4); }), "not of the WAVE form"},
        {"Cut", damaged([](auto& bytes) { bytes.erase(bytes.end() - 3, bytes.end()); }), "runs past the end"},
        {"NoData", damaged([](auto& bytes) { std::memcpy(bytes.data() + bytes.size() - 16, "junk", 4); }),
         "no data chunk"},
        {"NoFormat", [] { return std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}; },
         "no format chunk"},
        {"Adpcm", [] { return Wav(2, 4); }, "format 2"},
        {"Surround", [] { return Wav(Pcm, 16, 6, 8000, false, std::vector<double>(12)); }, "6 channels"},
        {"NoRate", [] { return Wav(Pcm, 16, 1, 0); }, "sample rate"},
    };
    for (const auto& [name, bytes, problem] : cases)
    {
        SCOPED_TRACE(name);
        ClearLog();
        const std::string path = std::string("Sounds/") + name;
        const auto clip = bytes ? LoadBytes(path, bytes()) : Assets::Load<AudioClip>(path);
        EXPECT_FALSE(clip);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(path + ".wav"), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find(problem), std::string::npos) << Errors()[0];
    }
}

TEST_F(AudioClipTest, AClipMadeInCodeMustHaveAPlayableShape)
{
    // Refused in turn: six channels, a rate of zero, and five samples, which do not divide into
    // stereo frames.
    EXPECT_FALSE(AudioClip::Create("Surround", 6, 48000, std::vector<float>(12)));
    EXPECT_FALSE(AudioClip::Create("Still", 1, 0, std::vector<float>(12)));
    EXPECT_FALSE(AudioClip::Create("Ragged", 2, 48000, std::vector<float>(5)));
    EXPECT_EQ(Errors().size(), 3u);

    const auto clip = AudioClip::Create("Glitch", 1, 48000, std::vector<float>{0.5f, std::nanf(""), Infinity, -2.0f});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples()[1], 0) << "what is not a number is silence";
    EXPECT_EQ(clip->Samples()[2], 0);
    EXPECT_EQ(clip->Samples()[3], -32768) << "louder than full scale is held at it";
    EXPECT_TRUE(clip->AssetPath().empty());
}

TEST_F(AudioClipTest, ALongClipStreamsFromItsFileAndSoundsAsTheClipHeldWhole)
{
    // More than a clip holds whole, with a different sample at every frame: stereo music, and a mono sound, which
    // mixes four frames at a time where its blocks allow.
    for (const int channels : {2, 1})
    {
        SCOPED_TRACE(channels);
        std::vector<float> samples;
        for (int i = 0; i < 6 * Rate / channels; ++i)
        {
            samples.push_back(0.7f * std::sin(2 * Pi * 330 * static_cast<float>(i) / Rate));
            if (channels == 2)
                samples.push_back(static_cast<float>(i % 40000) / 40000 - 0.5f);
        }
        // A clip made in code stays whole in memory at this length, while the same samples loaded
        // from a file stream. That gives the reference to compare with.
        const auto held = AudioClip::Create("Piece", channels, Rate, samples);
        const auto file = EncodeWav(*held);
        const auto streamed = LoadBytes(channels == 2 ? "Music/Piece" : "Sounds/Hum", file);
        ASSERT_TRUE(streamed);
        EXPECT_FALSE(held->Streams());
        ASSERT_TRUE(streamed->Streams());
        EXPECT_TRUE(streamed->Samples().empty());
        EXPECT_EQ(streamed->LengthSamples(), held->LengthSamples());
        EXPECT_EQ(EncodeWav(*streamed), file) << "its blocks hold the file's samples, each frame once";

        // Played, sought near the end to loop round, bent in pitch across block ends, and placed and moved, so
        // that its levels glide: the same mix to the bit.
        const auto ride = [&](std::shared_ptr<AudioClip> clip)
        {
            AudioSource& source = MakeSource(std::move(clip));
            source.Play();
            std::vector<float> mixed = MixFrames(20);
            // The 40 frames of 800 samples at pitch 1.37 read about 43800 clip frames, far more
            // than the 3000 left before the end.
            source.SetTimeSamples(held->LengthSamples() - 3000);
            source.pitch = 1.37f;
            for (const float sample : MixFrames(40))
                mixed.push_back(sample);
            // Ten frames before a block boundary, which pitch 0.61 crosses about 17 output samples
            // later.
            source.SetTimeSamples(AudioClip::StreamBlockFrames * 5 - 10);
            source.pitch = 0.61f;
            source.spatialBlend = 1;
            for (int frame = 0; frame < 30; ++frame)
            {
                source.Owner().SetPosition({static_cast<float>(frame) - 15, 0, 2});
                for (const float sample : MixFrames(1))
                    mixed.push_back(sample);
            }
            Destroy(source.Owner());
            // Mixed but not compared: the destroyed source leaves the mix before the next ride
            // starts.
            MixFrames(2);
            return mixed;
        };
        const std::vector<float> fromMemory = ride(held);
        // Two silent rides would be equal as well, so the reference must be audible.
        EXPECT_GT(Rms(fromMemory), 0.1f);
        EXPECT_EQ(ride(streamed), fromMemory);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(AudioClipTest, AStreamedClipWhoseFileIsCutShortGoesOnSilentWithOneError)
{
    const auto held = AudioClip::Create("Piece", 1, Rate, std::vector<float>(std::size_t{6} * Rate, 0.5f));
    auto file = EncodeWav(*held);
    const auto streamed = LoadBytes("Music/Piece", file);
    ASSERT_TRUE(streamed && streamed->Streams());
    // Cut after loading, since a file already short would be refused. Half of six seconds leaves
    // the frames up to about the third.
    file.resize(file.size() / 2);
    Assets::WriteBytes("Music/Piece.wav", file);

    EXPECT_EQ(streamed->FramesFrom(0)[0], held->Samples()[0]);
    EXPECT_EQ(streamed->FramesFrom(std::int64_t{5} * Rate)[0], 0) << "past the cut";
    // A read gives the rest of the position's block and one frame more, and keeps that length past
    // the cut, where the frames are silent.
    EXPECT_EQ(streamed->FramesFrom(std::int64_t{4} * Rate).size(),
              AudioClip::StreamBlockFrames + 1 - (std::int64_t{4} * Rate) % AudioClip::StreamBlockFrames);
    EXPECT_TRUE(streamed->FramesFrom(std::int64_t{6} * Rate).empty());
    // Two of the reads above lie past the cut, but the failure is logged once.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Error, "Music/Piece.wav can no longer be read"));
}
