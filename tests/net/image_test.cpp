// The image downloader: cache reuse, GIF detection and animation, failures (only 2xx pictures that decode
// are cached), the latest request winning, a new picture stopping a running GIF, and an animation ending
// with its image.

#include <gtest/gtest.h>

#include <set>

#include "engine/io/File.h"
#include "engine/media/ImageDecoder.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/net/AsyncImageDownload.h"
#include "tests/net/NetFixture.h"

namespace {

using game::AsyncImageDownload;
using nettest::NetFixture;
using sim::server::Answer;

// Builds tiny PNG and GIF files in memory, serves them from the local server and checks which
// sprite the image component ends up showing. Serve scripts a picture and returns its address;
// Load waits for the callback, while LoadAndSettle waits for the web requests to end, for loads
// whose callback must not come. The tests share one downloader instance, so the fixture gives it a
// known placeholder and a new image before each test, and sprites can then be compared by
// identity.
std::string Png(int width, int height) {
    // Four bytes a pixel, so an 8 by 4 picture takes 128; the cast comes first so that the product
    // is computed in size_t, not int.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    return engine::PngWriter::Encode(width, height, rgba.data());
}

// A 1×1 GIF of two frames (white, then black), 0.1 s each; or with no frame at all.
std::string Gif(bool frames = true) {
    const unsigned char header[] = {'G',  'I', 'F', '8',  '9',  'a',  1, 0, 1, 0,
                                    0x80, 0,   0,   0xFF, 0xFF, 0xFF, 0, 0, 0};
    const unsigned char white[] = {0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0,    0, 0,
                                   0,    1,    0, 1, 0,  0, 2, 2, 0x44, 0x01, 0};
    const unsigned char black[] = {0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0,    0, 0,
                                   0,    1,    0, 1, 0,  0, 2, 2, 0x4C, 0x01, 0};
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    std::string out(reinterpret_cast<const char*>(header), sizeof(header));
    // Without frames just the header and the closing byte remain: a file that starts like a GIF
    // but has no picture to show.
    if (frames) {
        out.append(reinterpret_cast<const char*>(white), sizeof(white));
        out.append(reinterpret_cast<const char*>(black), sizeof(black));
    }
    out.push_back(0x3B);
    return out;
}

class ImageTest : public NetFixture {
protected:
    // The app's own placeholder is checked first, then replaced by a 1×1 sprite the tests hold, so
    // "still the placeholder" becomes a pointer comparison.
    void SetUp() override {
        NetFixture::SetUp();
        downloader = &AsyncImageDownload::Instance();
        EXPECT_TRUE(downloader->placeholder);  // the app's "placeholder" sprite
        placeholder = engine::Sprite::Create(
            std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>(4, 0)), "placeholder");
        downloader->placeholder = placeholder;
        image = engine::SceneObject::CreateUI("Icon")->AddComponent<engine::Image>();
    }
    std::string Serve(const std::string& path, std::string bytes, const char* type) {
        server.ScriptNext(path, Answer::Raw(200, std::move(bytes), {{"Content-Type", type}}));
        return Base() + path;
    }
    size_t RequestsTo(const std::string& path) {
        size_t n = 0;
        for (auto& r : server.Requests())
            if (r.path == path) ++n;
        return n;
    }
    // Loads and waits for the callback (false when it never comes within `seconds`).
    bool Load(const std::string& url, double seconds = 5) {
        bool done = false;
        downloader->SetAsyncImage(url, image, [&] { done = true; });
        return RunUntil([&] { return done; }, seconds);
    }
    // Loads and lets every request finish; true when the callback came.
    bool LoadAndSettle(const std::string& url) {
        bool done = false;
        downloader->SetAsyncImage(url, image, [&] { done = true; });
        // One frame lets the request start; a count of zero taken before that would end the wait
        // at once. The two frames after the wait leave time for a late callback or sprite change.
        harness->Frames(1);
        EXPECT_TRUE(RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }));
        harness->Frames(2);
        return done;
    }
    // Frames for `seconds` of game time.
    void Wait(double seconds) { harness->Step(seconds); }

    AsyncImageDownload* downloader = nullptr;
    std::shared_ptr<engine::Sprite> placeholder;
    // Owned by its scene object, not by the fixture; a test that destroys the object has to clear
    // this pointer.
    engine::Image* image = nullptr;
};

TEST(AsyncImageDownloadNames, GifDetectionAndCacheNames) {
    EXPECT_TRUE(AsyncImageDownload::IsGif("https://cdn/x.gif"));
    EXPECT_TRUE(AsyncImageDownload::IsGif("https://cdn/x.GIF"));
    EXPECT_FALSE(AsyncImageDownload::IsGif("https://cdn/x.gif?x=1"));
    EXPECT_FALSE(AsyncImageDownload::IsGif("https://cdn/x.png"));
    // The file name is a signed decimal number derived from the address. These values pin the
    // derivation: if it changed, files already cached would no longer be found under their
    // addresses.
    EXPECT_EQ(AsyncImageDownload::CacheName("abc"), "440920331");
    EXPECT_EQ(AsyncImageDownload::CacheName("a"), "-468965076");
}

TEST_F(ImageTest, DownloadsOnceThenReadsTheCache) {
    test::LogCapture logs;
    std::string url = Serve("/img/a.png", Png(8, 4), "image/png");
    bool done = false;
    downloader->SetAsyncImage(url, image, [&] { done = true; });
    EXPECT_EQ(image->GetSprite(), placeholder);  // at once
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(image->GetSprite()->texture);
    EXPECT_EQ(image->GetSprite()->texture->Width(), 8);
    EXPECT_EQ(image->GetSprite()->pivot.x, 0);
    EXPECT_EQ(image->GetSprite()->rect.height, 4);
    std::string cacheFile = downloader->path() + AsyncImageDownload::CacheName(url);
    EXPECT_TRUE(engine::File::Exists(cacheFile));
    EXPECT_TRUE(logs.Contains("LoadImage, requestUrl=" + url + ", isRemote=True, isGif=False"));

    // Hidden on purpose, so that the second load has to activate the object again.
    image->Owner()->SetActive(false);
    ASSERT_TRUE(Load(url));
    EXPECT_TRUE(image->Owner()->ActiveSelf());  // the image is shown
    EXPECT_EQ(RequestsTo("/img/a.png"), 1u);
    EXPECT_TRUE(
        logs.Contains("LoadImage, requestUrl=file:///" + cacheFile + ", isRemote=False, isGif=False"));
}

TEST_F(ImageTest, FailuresKeepThePlaceholderAndCacheNothing) {
    struct Case {
        const char* what;
        std::string url;
    };
    // Two addresses stay empty here because Serve scripts status 200 answers with a body; the 500
    // answer and the closed connection are scripted below and filled in by index, so the order of
    // the rows matters.
    std::vector<Case> cases = {
        {"404 page", Base() + "/img/missing.png"},
        {"not a picture", Serve("/img/text.png", "<html>error</html>", "text/html")},
        {"server error with a picture", ""},
        {"broken transfer", ""},
        {"no server", "http://127.0.0.1:1/img/x.png"},
        {"not https", "http://cdn.example.com/img/x.png"},
        {"empty GIF", Serve("/img/empty.gif", Gif(false), "image/gif")},
    };
    // The body is a valid 2×2 PNG, which leaves the status as the reason to reject it.
    server.ScriptNext("/img/500.png", Answer::Raw(500, Png(2, 2), {{"Content-Type", "image/png"}}));
    cases[2].url = Base() + "/img/500.png";
    server.ScriptNext("/img/closed.png", Answer::Close());
    cases[3].url = Base() + "/img/closed.png";
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(LoadAndSettle(c.url));
        EXPECT_EQ(image->GetSprite(), placeholder);
        EXPECT_FALSE(engine::File::Exists(downloader->path() + AsyncImageDownload::CacheName(c.url)));
    }
    // An absent address or image changes nothing, not even the placeholder.
    auto other = engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2, std::vector<uint8_t>(16, 1)));
    // A sprite other than the placeholder, so that a call which wrongly reset the image would show
    // up in the comparison.
    image->SetSprite(other);
    downloader->SetAsyncImage(std::nullopt, image, [] { ADD_FAILURE(); });
    downloader->SetAsyncImage(Base() + "/img/a.png", nullptr, [] { ADD_FAILURE(); });
    EXPECT_EQ(image->GetSprite(), other);
}

TEST_F(ImageTest, GifPlaysUntilStoppedOrReplaced) {
    std::string gif = Serve("/img/anim.gif", Gif(), "image/gif");
    ASSERT_TRUE(Load(gif));
    EXPECT_TRUE(downloader->IsPlayingAnimation(image));
    std::set<uint8_t> seen;
    // Twelve steps of 0.05 s cover 0.6 s, three rounds of the two 0.1 s frames, so both pixel
    // values must turn up.
    for (int i = 0; i < 12; ++i) {
        Wait(0.05);
        seen.insert(image->GetSprite()->texture->Pixel(0, 0)[0]);
    }
    EXPECT_EQ(seen, (std::set<uint8_t>{0, 255}));  // both frames were shown

    downloader->StopPlayAnimation(image);
    EXPECT_FALSE(downloader->IsPlayingAnimation(image));
    auto stopped = image->GetSprite();
    // Three frame times: an animation still running would by then show the other of its two
    // frames, not the same one again.
    Wait(0.3);
    EXPECT_EQ(image->GetSprite(), stopped);

    // A static picture after a GIF stays: the new picture stops the animation.
    std::string cached = gif;
    // No second answer is scripted for this address, so the animation has to start again from the
    // cached file.
    ASSERT_TRUE(Load(cached));
    EXPECT_TRUE(downloader->IsPlayingAnimation(image));
    std::string png = Serve("/img/still.png", Png(3, 3), "image/png");
    ASSERT_TRUE(Load(png));
    EXPECT_FALSE(downloader->IsPlayingAnimation(image));
    auto still = image->GetSprite();
    Wait(0.3);
    EXPECT_EQ(image->GetSprite(), still);
    // Width 3 belongs to the PNG; a GIF frame would be 1 wide.
    EXPECT_EQ(still->texture->Width(), 3);
}

TEST_F(ImageTest, OnlyTheLatestRequestForAnImageIsShown) {
    server.ScriptNext("/img/slow.png",
                      Answer::Raw(200, Png(5, 5), {{"Content-Type", "image/png"}}).Delay(0.3));
    bool slowDone = false;
    downloader->SetAsyncImage(Base() + "/img/slow.png", image, [&] { slowDone = true; });
    ASSERT_TRUE(Load(Serve("/img/fast.png", Png(2, 2), "image/png")));
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("/img/slow.png") == 1; }));
    harness->Frames(1);
    // An overtaken download is still stored. Waiting for its file proves the slow answer has
    // arrived, so the checks below cannot pass merely because it was still on its way.
    ASSERT_TRUE(RunUntil([&] {
        return engine::File::Exists(downloader->path() +
                                    AsyncImageDownload::CacheName(Base() + "/img/slow.png"));
    }));
    harness->Frames(2);
    EXPECT_FALSE(slowDone);
    EXPECT_EQ(image->GetSprite()->texture->Width(), 2);
}

TEST_F(ImageTest, AnAnimationEndsWithItsImage) {
    ASSERT_TRUE(Load(Serve("/img/anim2.gif", Gif(), "image/gif")));
    // Kept just as an address to ask about; the component behind it is destroyed before the last
    // check.
    engine::Image* gone = image;
    ASSERT_TRUE(downloader->IsPlayingAnimation(gone));
    engine::SceneObject::DestroyImmediate(image->Owner());
    image = nullptr;
    // Two frame times, enough for a running animation to come up for its next frame and find its
    // image gone.
    Wait(0.2);
    EXPECT_FALSE(downloader->IsPlayingAnimation(gone));
}

}  // namespace
