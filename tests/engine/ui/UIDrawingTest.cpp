/*
 * Draws single graphics into a small offscreen surface and compares pixels with what the geometry
 * predicts. SetUp makes the camera and a canvas whose units are pixels, so sizes in a test can be
 * used directly as pixel coordinates, with y counted from the bottom. A test changes a component,
 * calls Frame to draw and read back, and then inspects the result through At or Block. Both look
 * at the last frame read, so a change shows in them only after another Frame.
 */
#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Font.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextEffects.h"
#include "tests/engine/ui/UITest.h"

#include <algorithm>
#include <string>

using namespace Engine;
using namespace UIScene;

namespace
{
/// A canvas of one unit a pixel over an ink scene, 160 pixels square.
class UIDrawingTest : public UIDrawTest
{
protected:
    UIDrawingTest()
    {
        width = 160;
        height = 160;
    }

    void SetUp() override
    {
        UIDrawTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before anything is built. The test body does not run after a skip, so the null camera
        // and root are not used.
        if (IsSkipped())
            return;
        camera = &MakeCamera({0, 0, -10}, Palette::Ink);
        Canvas& canvas = MakeCanvas();
        // The default scaling would fit 1080 x 1920 units into 160 pixels; a constant pixel size
        // makes one unit one pixel.
        canvas.GetComponent<CanvasScaler>()->uiScaleMode = ScaleMode::ConstantPixelSize;
        root = &canvas.Owner();
    }

    /// The pixels of a block of the last frame read, rows from the bottom.
    std::vector<Color32> Block(const Rect& area) const
    {
        // Pixels are stored row by row, so two blocks of the same area can be compared index by
        // index.
        std::vector<Color32> block;
        for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
        {
            for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x)
                block.push_back(At(x, y));
        }
        return block;
    }

    static int CountNear(const std::vector<Color32>& block, const Color& colour, int tolerance = 12)
    {
        return static_cast<int>(std::count_if(block.begin(), block.end(), [&](Color32 pixel)
                                              { return Near(pixel, colour.ToColor32(), tolerance); }));
    }

    Camera* camera = nullptr;
    SceneObject* root = nullptr;
};

constexpr Rect Whole{0, 0, 160, 160};
} // namespace

TEST_F(UIDrawingTest, ChineseCharactersAreDrawnFromTheFallbackFace)
{
    const auto font = Font::Default();
    ASSERT_TRUE(font);
    // FaceOf gives the index of the face that has the character: 0 for the main face, 1 for the
    // fallback, -1 when none has it.
    EXPECT_EQ(font->FaceOf(U'K'), 0);
    EXPECT_EQ(font->FaceOf(U'总'), 1) << "League Spartan has no Chinese; WenQuanYi draws it";
    EXPECT_EQ(font->FaceOf(U'\U0010FFFD'), -1);

    Text& text = MakeText(*root, "总", {0, 0}, {160, 160}, 120, Palette::Cream);
    // The comma makes Frame run first, so Block reads the new picture. Block returns its own
    // vector, which is why this one survives the next Frame.
    const std::vector<Color32> chinese = (Frame(), Block(Whole));
    text.text = "\U0010FFFD";
    const std::vector<Color32> missing = (Frame(), Block(Whole));

    EXPECT_GT(CountNear(chinese, Palette::Cream), 1000) << "the character is drawn";
    EXPECT_GT(CountNear(missing, Palette::Cream), 200) << "a character that no face has shows a box";
    int differing = 0;
    // Two pixels count as different only when they are more than 40 apart, so slight differences
    // in shade do not add to the sum.
    for (std::size_t i = 0; i < chinese.size(); ++i)
        differing += Near(chinese[i], missing[i], 40) ? 0 : 1;
    EXPECT_GT(differing, 1000) << "and it is not the missing-glyph box";
}

TEST_F(UIDrawingTest, CreamTextIsOutlinedInInkOverTheScene)
{
    // The fixture's scene is ink, which would hide an ink outline and spoil the count of ink
    // pixels below.
    camera->backgroundColor = Palette::Sky;
    Text& text = MakeText(*root, "I", {0, 0}, {160, 160}, 120, Palette::Cream);
    text.outlineWidth = 6;
    Frame();

    // Across the middle of the letter's stem, from the left: sky, then ink, then cream, then ink and sky again.
    std::vector<Color> seen;
    for (int x = 0; x < width; ++x)
    {
        const Color32 pixel = At(x, height / 2);
        for (const Color& colour : {Palette::Sky, Palette::Ink, Palette::Cream})
        {
            // A colour is noted only when it differs from the one noted last, and blended edge
            // pixels match none of the three. A row of sky, sky, blend, ink, ink, cream therefore
            // gives sky, ink, cream.
            if (Near(pixel, colour.ToColor32(), 12) && (seen.empty() || !(seen.back() == colour)))
                seen.push_back(colour);
        }
    }
    EXPECT_EQ(seen, (std::vector<Color>{Palette::Sky, Palette::Ink, Palette::Cream, Palette::Ink, Palette::Sky}));

    int inkWidth = 0;
    for (int x = 0; x < width; ++x)
        inkWidth += Near(At(x, height / 2), Palette::Ink.ToColor32(), 12) ? 1 : 0;
    EXPECT_NEAR(inkWidth, 2 * 6, 3) << "six pixels of outline on each side";

    // With the outline gone, neither the sky nor the cream letter should leave a single ink pixel.
    text.outlineWidth = 0;
    EXPECT_EQ(CountNear((Frame(), Block(Whole)), Palette::Ink), 0) << "no outline without a width";
}

TEST_F(UIDrawingTest, GlyphsAreDrawnAtTheCanvasScaleSoTheyStaySharp)
{
    Text& text = MakeText(*root, "I", {0, 0}, {160, 160}, 40, Palette::Cream);
    for (const float scale : {1.0f, 3.0f})
    {
        SCOPED_TRACE(scale);
        root->GetComponent<CanvasScaler>()->scaleFactor = scale;
        // The rectangle shrinks as the scale grows, so it stays 160 pixels wide: at scale 3 it is
        // 53.3 units. The font size stays 40 units, so the letter itself becomes three times
        // larger.
        text.GetRectTransform()->sizeDelta = Vector2{160, 160} / scale;
        Frame();

        // A stem is solid cream between two edges of at most a pixel of blending each.
        int solid = 0;
        int blended = 0;
        for (int x = 0; x < width; ++x)
        {
            const Color32 pixel = At(x, height / 2);
            if (Near(pixel, Palette::Cream.ToColor32(), 6))
                ++solid;
            else if (!Near(pixel, Palette::Ink.ToColor32(), 6))
                ++blended;
        }
        EXPECT_GT(solid, static_cast<int>(4 * scale)) << "the stem grows with the scale";
        // At scale 3 a glyph drawn at the small size and then enlarged would smear its edges over
        // more than one pixel each.
        EXPECT_LE(blended, 2);
    }
}

TEST_F(UIDrawingTest, FilledImagesShowTheirShareAndMasksClipWhatTheyHold)
{
    // Anchored at the top left, the bar covers rows 120 to 159. A quarter of 160 fills columns 0
    // to 39, so x = 10 is filled and x = 60 is not.
    Image& bar = MakeImage(*root, {0, 1}, {0, 0}, {160, 40}, Palette::Sun, "Bar");
    bar.type = ImageType::Filled;
    bar.fillAmount = 0.25f;
    Image& dial = MakeImage(*root, {0, 0}, {0, 0}, {80, 80}, Palette::Coral, "Dial");
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial360;
    // With this origin the fill is expected to start at the top of the dial. The dial's centre is
    // at (40, 40), and the three samples below each lie in a different quarter.
    dial.fillOrigin = 2;
    dial.fillAmount = 0.25f;
    Image& window = MakeImage(*root, {1, 0}, {0, 0}, {80, 80}, Palette::Cream, "Window");
    window.Owner().AddComponent<Mask>().showMaskGraphic = false;
    // The window covers x from 80 to 160 and the child, moved 40 to the right of its centre, x
    // from 120 to 200. The part they share is 40 pixels wide and 80 high, and x = 100 lies in the
    // window but beside the child.
    MakeImage(window.Owner(), {0.5f, 0.5f}, {40, 0}, {80, 80}, Palette::Teal, "Inside");
    Frame();

    EXPECT_TRUE(Near(At(10, 140), Palette::Sun.ToColor32())) << "the first quarter of the bar";
    EXPECT_TRUE(Near(At(60, 140), Palette::Ink.ToColor32())) << "the rest is empty";

    // From the top, clockwise: a quarter turn fills the upper right quarter of the dial.
    EXPECT_TRUE(Near(At(60, 60), Palette::Coral.ToColor32()));
    EXPECT_TRUE(Near(At(20, 60), Palette::Ink.ToColor32()));
    EXPECT_TRUE(Near(At(60, 20), Palette::Ink.ToColor32()));

    EXPECT_TRUE(Near(At(140, 40), Palette::Teal.ToColor32())) << "inside the window";
    EXPECT_TRUE(Near(At(100, 40), Palette::Ink.ToColor32())) << "the window's own graphic is not shown";
    EXPECT_EQ(CountNear(Block(Whole), Palette::Teal), 40 * 80) << "and none of it outside";
}

TEST_F(UIDrawingTest, ASlicedImageKeepsItsBordersAndAnOverrideSpriteShowsInstead)
{
    // A picture of 8 pixels with a coral border 2 pixels wide round a cream middle.
    auto framed = Texture::Create(8, 8, TextureFormat::RGBA32, false);
    // Point filtering keeps the step from coral to cream hard when the picture is enlarged, so
    // samples near a border are not blends.
    framed->filterMode = FilterMode::Point;
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            const bool border = x < 2 || y < 2 || x >= 6 || y >= 6;
            framed->SetPixel(x, y, border ? Palette::Coral : Palette::Cream);
        }
    }
    framed->Apply();
    // White as the tint lets the sprite's own colours through.
    Image& card = MakeImage(*root, {0, 0}, {10, 10}, {140, 60}, Color::White, "Card");
    card.sprite = Sprite::Create(framed);
    card.type = ImageType::Sliced;
    card.border = {2, 2, 2, 2};
    // Two texture pixels times 5 make a border of 10 pixels. Plain stretching would make the left
    // border 2/8 of 140 = 35 pixels wide, and the cream sample 14 pixels in would be coral.
    card.borderScale = 5;
    Frame();

    EXPECT_TRUE(Near(At(10 + 4, 40), Palette::Coral.ToColor32())) << "the left border keeps ten pixels";
    EXPECT_TRUE(Near(At(10 + 14, 40), Palette::Cream.ToColor32()));
    EXPECT_TRUE(Near(At(80, 10 + 4), Palette::Coral.ToColor32())) << "and so does the bottom one";
    EXPECT_TRUE(Near(At(80, 40), Palette::Cream.ToColor32())) << "the middle stretches";
    EXPECT_TRUE(Near(At(10 + 140 - 4, 40), Palette::Coral.ToColor32()));

    // One solid colour gives the same sample wherever slicing puts its pieces.
    auto plain = Texture::Create(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
            plain->SetPixel(x, y, Palette::Teal);
    }
    plain->Apply();
    card.SetOverrideSprite(Sprite::Create(plain));
    EXPECT_TRUE(Near((Frame(), At(80, 40)), Palette::Teal.ToColor32()));
    // Clearing the override has to bring back the card's own sprite, which was not assigned again.
    card.SetOverrideSprite(nullptr);
    EXPECT_TRUE(Near((Frame(), At(80, 40)), Palette::Cream.ToColor32())) << "the sprite shows again";
}

TEST_F(UIDrawingTest, ADissolveEatsAGraphicAwayAndAShineSweepsAcrossIt)
{
    Image& card = MakeImage(*root, {0.5f, 0.5f}, {0, 0}, {120, 120}, Palette::Cream, "Card");
    auto& dissolve = card.Owner().AddComponent<DissolveEffect>();
    // This is exactly the card: 120 pixels centred in 160 start at 20. A share of 1 therefore
    // means that all 14400 pixels are cream.
    const Rect area{20, 20, 120, 120};
    const auto creamShare = [&](float amount)
    {
        dissolve.amount = amount;
        return static_cast<float>(CountNear((Frame(), Block(area)), Palette::Cream)) / (area.width * area.height);
    };
    EXPECT_FLOAT_EQ(creamShare(0), 1);
    const float half = creamShare(0.5f);
    EXPECT_GT(half, 0.15f);
    EXPECT_LT(half, 0.85f);
    EXPECT_FLOAT_EQ(creamShare(1), 0) << "nothing is left";
    // The amount is still 1 here, which hides the card, so the effect has to go before the shine
    // can be seen.
    DestroyImmediately(dissolve);

    // A mix darker than cream leaves room for the band of light to raise the brightness. Alpha is
    // set afterwards, so the card is opaque whatever the arithmetic made of it.
    card.color = Palette::Ink * 0.5f + Palette::Teal * 0.5f;
    card.color.a = 1;
    auto& shine = card.Owner().AddComponent<ShineEffect>();
    shine.duration = 1;
    RunSeconds(0.5);
    Frame();
    const int middle = Brightness(At(80, 80));
    // The edge sample is 4 pixels inside the card, which starts at x = 20, and should be out of
    // the band's reach at half time.
    const int edge = Brightness(At(24, 80));
    EXPECT_GT(middle, edge + 60) << "half way, the band of light crosses the middle";

    // Together with the first half second this passes the duration of 1, so the sweep has ended.
    RunSeconds(1);
    Frame();
    EXPECT_TRUE(Near(At(80, 80), card.color.ToColor32(), 3)) << "and once it has passed, the card is as it was";
    shine.Play();
    EXPECT_TRUE(shine.IsPlaying()) << "it plays again from the start";
}

TEST_F(UIDrawingTest, TheOverlaysLabelsAreDrawnInTheUIsTypeface)
{
    LabelStyle style;
    style.fontSize = 40;
    style.color = Palette::Sun;
    // The label is requested before Frame so that this frame draws it. Nothing else in the scene
    // is sun yellow, so the whole surface can be counted.
    Overlay::Label({10, 60, 140, 50}, "60 fps", style);
    EXPECT_GT(CountNear((Frame(), Block(Whole)), Palette::Sun), 200);
}
