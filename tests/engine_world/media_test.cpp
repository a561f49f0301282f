/*
 * Decodes small fixture pictures and compares sizes, pixels, frame delays and error messages with
 * known values. Good input goes through Decode, DecodeGif or DecodePng; damaged, unknown or
 * oversized input must end in an ImageError whose text names the reason. The size limits are
 * shared static state of the decoder, so the test that lowers them holds a guard that puts them
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/media/ImageDecoder.h"

using engine::ImageDecoder;
using engine::ImageError;
using engine::ImageFormat;

namespace {

// A missing file is reported as a non-fatal failure and comes back as an empty string, so the
// calling test carries on with no bytes.
std::string Fixture(const std::string& name) {
    auto text = engine::File::ReadText(engine::Paths::SourceDir() / "tests/fixtures" / name);
    if (!text) ADD_FAILURE() << "missing fixture " << name << " (run tests/fixtures/make_fixtures.py)";
    return text.value_or("");
}

using Rgba = std::array<uint8_t, 4>;

// The tolerance applies to each channel separately: 0 for PNG and GIF, whose pixels must match
// exactly, and 4 for JPEG, which is lossy.
void ExpectNear(Rgba actual, Rgba expected, int tolerance, const std::string& where) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << where << " channel " << i;
}

// Restores the decoder's limits after a test that lowers them.
class LimitsGuard {
public:
    LimitsGuard() : saved_(ImageDecoder::Limits()) {}
    // Runs on a failed assertion or an exception too, so lowered limits can't leak into later
    // tests.
    ~LimitsGuard() { ImageDecoder::SetLimits(saved_); }

private:
    engine::ImageLimits saved_;
};

TEST(ImageDecoderTest, PngAndJpegFixturesDecodeToTheirPixels) {
    auto png = ImageDecoder::Decode(Fixture("tiny.png"));
    ASSERT_EQ(png->Width(), 3);
    ASSERT_EQ(png->Height(), 2);
    ExpectNear(png->Pixel(0, 0), {255, 0, 0, 255}, 0, "png red");
    ExpectNear(png->Pixel(2, 0), {0, 0, 255, 255}, 0, "png blue");
    ExpectNear(png->Pixel(2, 1), {128, 128, 128, 128}, 0, "png half grey");

    auto jpg = ImageDecoder::Decode(Fixture("tiny.jpg"));
    ASSERT_EQ(jpg->Width(), 16);
    ASSERT_EQ(jpg->Height(), 8);
    // The samples at x 3 and x 12 sit well inside the left and right halves, away from the colour
    // change at x 8 where JPEG values may blur.
    ExpectNear(jpg->Pixel(3, 4), {255, 0, 0, 255}, 4, "jpeg left block");
    ExpectNear(jpg->Pixel(12, 4), {0, 0, 255, 255}, 4, "jpeg right block");
}

TEST(ImageDecoderTest, GifFramesAreComposedWithTheirDelaysAndLoopCount) {
    auto gif = ImageDecoder::DecodeGif(Fixture("anim.gif"));
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(gif.width, 4);
    EXPECT_EQ(gif.height, 4);
    ASSERT_TRUE(gif.loopCount.has_value());
    EXPECT_EQ(*gif.loopCount, 3);
    EXPECT_FLOAT_EQ(gif.frames[0].delay, 0.1f);
    EXPECT_FLOAT_EQ(gif.frames[1].delay, 0.2f);
    // The stored delay stays readable as 0 centiseconds, while the playable delay is replaced.
    EXPECT_EQ(gif.frames[2].delayCentiseconds, 0);
    EXPECT_FLOAT_EQ(gif.frames[2].delay, 0.1f);  // a zero delay plays as 0.1 s

    ExpectNear(gif.frames[0].texture->Pixel(0, 0), {255, 0, 0, 255}, 0, "frame 0");
    // The 2x2 green patch lies over the red canvas of frame 0.
    ExpectNear(gif.frames[1].texture->Pixel(1, 1), {0, 255, 0, 255}, 0, "frame 1 patch");
    ExpectNear(gif.frames[1].texture->Pixel(0, 0), {255, 0, 0, 255}, 0, "frame 1 kept");
    // Frame 2's transparent corner shows what was there before.
    ExpectNear(gif.frames[2].texture->Pixel(0, 0), {255, 0, 0, 255}, 0, "frame 2 corner");
    ExpectNear(gif.frames[2].texture->Pixel(3, 3), {0, 0, 255, 255}, 0, "frame 2");
}

TEST(ImageDecoderTest, BrokenAndUnknownInputIsRefusedWithAClearError) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    std::string png = Fixture("tiny.png");
    std::string jpg = Fixture("tiny.jpg");
    // The message column is a fragment that must occur in the error text. Cutting the GIF to 8
    // bytes leaves its 6-byte signature and the width, so it still looks like a GIF but has no
    // complete header.
    const Case cases[] = {
        {"truncated gif", Fixture("broken.gif"), "GIF"},
        {"gif header only", Fixture("anim.gif").substr(0, 8), "GIF"},
        {"truncated png", png.substr(0, png.size() / 2), "PNG"},
        {"truncated jpeg", jpg.substr(0, jpg.size() - 8), "JPEG"},
        {"not a picture", "hello world", "not a PNG, JPEG or GIF"},
        {"empty", "", "no data"},
    };
    for (const auto& c : cases) {
        try {
            // GIFs take the animated path and everything else goes to Decode, including text and
            // empty input. Detection sits inside the try, so an ImageError from it would be
            // checked as well.
            if (ImageDecoder::DetectFormat(c.bytes) == ImageFormat::Gif) {
                ImageDecoder::DecodeGif(c.bytes);
            } else {
                ImageDecoder::Decode(c.bytes);
            }
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(ImageDecoderTest, PicturesOverThePixelCapAreRefused) {
    LimitsGuard guard;
    engine::ImageLimits limits;
    limits.maxPixels = 8;
    ImageDecoder::SetLimits(limits);
    EXPECT_NO_THROW(ImageDecoder::Decode(Fixture("tiny.png")));  // 6 pixels
    // The JPEG has 16x8 = 128 pixels and the GIF 4x4 = 16, both above the cap of 8.
    for (const char* name : {"tiny.jpg", "anim.gif"}) {
        try {
            ImageDecoder::Decode(Fixture(name));
            ADD_FAILURE() << name << " was accepted";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find("over the limit"), std::string::npos) << e.what();
        }
    }
    // The pixel cap is raised far above 4x4 so that the frame limit alone can refuse the GIF: it
    // has 3 frames and 2 are allowed.
    limits.maxPixels = 1 << 20;
    limits.maxFrames = 2;
    ImageDecoder::SetLimits(limits);
    EXPECT_THROW(ImageDecoder::DecodeGif(Fixture("anim.gif")), ImageError);
}

TEST(ImageDecoderTest, PngWriterRoundTrips) {
    auto png = ImageDecoder::Decode(Fixture("tiny.png"));
    auto again = ImageDecoder::DecodePng(engine::PngWriter::Encode(*png));
    EXPECT_EQ(again->Width(), 3);
    // Compares the whole pixel buffer, so the half-transparent grey pixel must survive encoding
    // too.
    EXPECT_EQ(again->Pixels(), png->Pixels());
}

}  // namespace
