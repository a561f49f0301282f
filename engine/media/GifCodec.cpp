/*
 * Decodes a GIF from memory into a list of full-size RGBA frames using giflib. The record loop
 * reads extensions, which set the timing and disposal of the next image, and images, which are
 * drawn over a canvas kept from frame to frame. After each image the canvas becomes that frame's
 * texture, and only then is the disposal applied for the next one. Broken data and exceeded limits
 * end in an ImageError.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "engine/media/ImageDecoder.h"

namespace engine {

namespace {

// A read position over bytes it does not own; pos never passes size.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// The read callback for giflib. It hands out at most what is left, so a request for 16 bytes with
// 10 remaining returns 10, and giflib sees the short count as the end of the data.
int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<Reader*>(gif->UserData);
    size_t n = std::min<size_t>(static_cast<size_t>(std::max(length, 0)), r->size - r->pos);
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

// Closes the file on every path out of the decoder.
struct GifHandle {
    GifFileType* gif = nullptr;
    ~GifHandle() {
        int err = 0;
        if (gif) DGifCloseFile(gif, &err);
    }
};

[[noreturn]] void Fail(const std::string& what, int code) {
    const char* text = GifErrorString(code);
    throw ImageError("GIF: " + what + (text ? std::string(": ") + text : std::string()));
}

// The settings of a graphics control extension for one image; transparent is a colour index, or -1
// for none.
struct Control {
    int disposal = 0;
    int transparent = -1;
    int delay = 0;
};

}  // namespace

GifAnimation ImageDecoder::DecodeGif(std::string_view bytes) {
    if (bytes.empty()) throw ImageError("GIF: no data");
    Reader reader{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0};
    int error = 0;
    // Declared after reader, so the GIF is closed before the reader it points to goes away.
    GifHandle h;
    h.gif = DGifOpen(&reader, ReadBytes, &error);
    if (!h.gif) Fail("cannot read the header", error);
    GifFileType* gif = h.gif;
    const ImageLimits limits = Limits();
    // Checked before the canvas is allocated from these dimensions.
    CheckSize("GIF", gif->SWidth, gif->SHeight);

    GifAnimation anim;
    anim.width = gif->SWidth;
    anim.height = gif->SHeight;
    const int w = anim.width, hgt = anim.height;
    // Starts fully transparent; what an image does not cover shows through from earlier frames.
    std::vector<uint8_t> canvas(size_t(w) * hgt * 4, 0);
    std::vector<uint8_t> saved;
    std::vector<GifPixelType> line;
    Control control;
    int64_t totalPixels = 0;

    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
            // A file cut off after its last complete frame (no trailer) still shows those frames.
            if (!anim.frames.empty() && reader.pos >= reader.size) break;
            Fail("broken record", gif->Error);
        }
        if (type == TERMINATE_RECORD_TYPE) break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) Fail("broken extension", gif->Error);
            bool netscape = false;
            // ext[0] is the length of the block and its data starts at ext[1]. Bit 0 of that byte
            // says whether a transparent index is given, and bits 2 to 4 hold the disposal: 9
            // (binary 1001) means disposal 2 with transparency.
            if (ext && code == GRAPHICS_EXT_FUNC_CODE && ext[0] >= 4) {
                control.disposal = (ext[1] >> 2) & 7;
                control.transparent = (ext[1] & 1) ? ext[4] : -1;
                // Low byte first, in hundredths of a second: bytes 44 and 1 make 300, three
                // seconds.
                control.delay = ext[2] | (ext[3] << 8);
            } else if (ext && code == APPLICATION_EXT_FUNC_CODE && ext[0] == 11 &&
                       (std::memcmp(ext + 1, "NETSCAPE2.0", 11) == 0 ||
                        std::memcmp(ext + 1, "ANIMEXTS1.0", 11) == 0)) {
                // The loop count is not in this block but in a following sub-block, so the flag
                // carries over into the loop below.
                netscape = true;
            }
            // The sub-blocks have to be read to the end even when unwanted, or the next record
            // would be looked for in the middle of the extension.
            while (ext) {
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) Fail("broken extension", gif->Error);
                if (netscape && ext && ext[0] >= 3 && ext[1] == 1) {
                    anim.loopCount = ext[2] | (ext[3] << 8);
                    netscape = false;
                }
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;

        if (DGifGetImageDesc(gif) == GIF_ERROR) Fail("broken frame header", gif->Error);
        if (static_cast<int>(anim.frames.size()) >= limits.maxFrames)
            throw ImageError("GIF: more than " + std::to_string(limits.maxFrames) + " frames");
        // Each frame is stored at canvas size, so a small image counts as much as a full one: ten
        // frames on a 100 by 50 canvas make 50000 pixels.
        totalPixels += int64_t(w) * hgt;
        if (totalPixels > limits.maxTotalPixels)
            throw ImageError("GIF: frames over the limit of " + std::to_string(limits.maxTotalPixels) +
                             " pixels");
        const GifImageDesc& desc = gif->Image;
        CheckSize("GIF frame", desc.Width, desc.Height);
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map) throw ImageError("GIF: frame without a colour table");

        // Disposal 3 puts back what was there before this image, so the copy must be taken before
        // drawing.
        if (control.disposal == 3) saved = canvas;
        line.assign(static_cast<size_t>(desc.Width), 0);
        // Interlaced images store their rows in four passes. With 10 rows the order is 0, 8, then
        // 4, then 2, 6, then 1, 3, 5, 7, 9.
        static constexpr int kStart[] = {0, 4, 2, 1};
        static constexpr int kStep[] = {8, 8, 4, 2};
        auto drawRow = [&](int row) {
            int y = desc.Top + row;
            if (y < 0 || y >= hgt) return;
            for (int i = 0; i < desc.Width; ++i) {
                int x = desc.Left + i;
                int index = line[i];
                // A skipped pixel keeps what the canvas already shows, which is how transparency
                // works here.
                if (x < 0 || x >= w || index == control.transparent || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                uint8_t* p = &canvas[(size_t(y) * w + x) * 4];
                p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
            }
        };
        int passes = desc.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            int start = desc.Interlace ? kStart[pass] : 0;
            int step = desc.Interlace ? kStep[pass] : 1;
            for (int row = start; row < desc.Height; row += step) {
                // Rows that fall outside the canvas are read as well, because the image data is
                // one continuous stream; drawRow then ignores them.
                if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR)
                    Fail("broken frame data", gif->Error);
                drawRow(row);
            }
        }

        GifFrame frame;
        frame.delayCentiseconds = control.delay;
        // Delays of 0 and 1 play as a tenth of a second, while delayCentiseconds keeps the stored
        // value. A delay of 5 gives 0.05.
        frame.delay = control.delay <= 1 ? 0.1f : static_cast<float>(control.delay) / 100.0f;
        frame.texture = std::make_shared<Texture>(w, hgt, canvas);
        anim.frames.push_back(std::move(frame));

        // Disposal 2 clears the image's rectangle, clipped to the canvas, back to transparent.
        if (control.disposal == 2) {
            for (int y = std::max(0, desc.Top); y < std::min(hgt, desc.Top + desc.Height); ++y)
                for (int x = std::max(0, desc.Left); x < std::min(w, desc.Left + desc.Width); ++x)
                    std::memset(&canvas[(size_t(y) * w + x) * 4], 0, 4);
        } else if (control.disposal == 3 && !saved.empty()) {
            canvas.swap(saved);
        }
        // The settings hold for one image only; without the reset, a following image without its
        // own extension would inherit them.
        control = Control{};
    }
    if (anim.frames.empty()) throw ImageError("GIF: no frames");
    return anim;
}

}  // namespace engine
