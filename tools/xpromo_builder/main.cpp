// Builds the sample cross-promotion media from assets/xpromo/: sample.svg becomes sample.png, and a short clip of it,
// its groups moving, with a jingle, becomes sample.ogv (Theora video and Vorbis sound in one Ogg stream).
//
//     xpromo-builder <source folder> <output folder>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both sides must stay even, because ToYuv halves them for the colour planes. The width is already
// a multiple of 16; the height of 360 is rounded up to a frame of 368.
constexpr int kClipWidth = 640;
constexpr int kClipHeight = 360;
/// The encoder works on whole blocks of 16 pixels; the picture is the top of the frame.
constexpr int kFrameHeight = (kClipHeight + 15) / 16 * 16;
constexpr int kFramesPerSecond = 24;
// Jingle has notes for exactly this length, sixteen in the melody at four a second and four in the
// bass. A longer clip would stay on the last of each.
constexpr int kClipSeconds = 4;
constexpr int kSampleRate = 44100;
constexpr double kConeScale = 0.9;

// Owns the librsvg handle and releases it once, so it must not be copied; the functions below take
// it by reference.
struct Svg {
    explicit Svg(const std::string& path) {
        GError* error = nullptr;
        handle = rsvg_handle_new_from_file(path.c_str(), &error);
        if (!handle) throw std::runtime_error(path + ": " + (error ? error->message : "unreadable"));
        gdouble w = 0, h = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
        width = w;
        height = h;
    }
    ~Svg() { g_object_unref(handle); }

    /// Draws one group (or everything, for an empty id) into the document's viewport scaled to the surface.
    void Render(cairo_t* cr, const char* id, double surfaceWidth, double surfaceHeight) const {
        const RsvgRectangle viewport{0, 0, surfaceWidth, surfaceHeight};
        GError* error = nullptr;
        // A null id draws the whole document, and a group's id carries its leading #. Drawing a
        // layer leaves the group at its own place in the document, which the pivots in DrawFrame
        // count on.
        const bool done = id ? rsvg_handle_render_layer(handle, cr, id, &viewport, &error)
                             : rsvg_handle_render_document(handle, cr, &viewport, &error);
        if (!done) throw std::runtime_error(std::string("cannot draw ") + (id ? id : "the picture"));
    }

    RsvgHandle* handle;
    double width = 0;
    double height = 0;
};

// Draws at the document's own size in pixels, with any fraction cut off by the casts. Destroying
// the context gives up only its own hold on the surface, which lives on until it has been written.
void WritePicture(const Svg& svg, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(svg.width), static_cast<int>(svg.height));
    cairo_t* cr = cairo_create(surface);
    svg.Render(cr, nullptr, svg.width, svg.height);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
    cairo_surface_destroy(surface);
}

/// Draws frame `index`: the sun turns, the cone bobs and squashes on the beat, the sparkles twinkle.
void DrawFrame(const Svg& svg, cairo_t* cr, int index) {
    const double t = static_cast<double>(index) / kFramesPerSecond;
    const double scale = kClipWidth / svg.width;
    // Draws one group turned and stretched about the point (x, y), given in document units. Cairo
    // applies the last call first: the pivot moves to the origin, the group is scaled and turned
    // there, moves back, and is then fitted to the clip. The save and restore keep one group's
    // transform out of the next.
    const auto at = [&](double x, double y, double angle, double sx, double sy, const char* id) {
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -x, -y);
        svg.Render(cr, id, svg.width, svg.height);
        cairo_restore(cr);
    };
    // Must come first: WriteClip uses one surface for the whole clip, so the backdrop has to cover
    // the previous frame.
    at(0, 0, 0, 1, 1, "#backdrop");
    at(850, 100, t * 0.6, 1, 1, "#sun");
    const double beat = std::fmod(t * 2, 1.0);  // two bounces a second
    // Highest in the middle of a beat: frame 6 is at 0.25 s, its beat is 0.5 and the lift is the
    // full 16 units.
    const double lift = std::sin(beat * std::numbers::pi) * 16;
    // The cone flattens only in the first 0.12 of a beat. With 12 frames to a beat that shows in
    // one of them: beat 1/12 gives about 0.93, and the width grows to about 1.07 in return, before
    // kConeScale.
    const double squash = beat < 0.12 ? 1 - std::sin(beat / 0.12 * std::numbers::pi) * 0.08 : 1;
    cairo_save(cr);
    // Applied outside the scaling done by the helper, so the lift is converted from document units
    // to clip pixels here.
    cairo_translate(cr, 0, -lift * scale);
    // A little smaller than in the picture, so that its top stays in view at the height of a bounce.
    at(500, 500, std::sin(t * std::numbers::pi) * 0.05, (2 - squash) * kConeScale, squash * kConeScale, "#cone");
    cairo_restore(cr);
    const double twinkle = 0.75 + 0.25 * std::sin(t * 7);
    // The sparkles are drawn into a group of their own and then painted as one picture, since the
    // alpha can only be given to the finished group. The square keeps that alpha between 0.55 and
    // 1.
    cairo_push_group(cr);
    at(480, 180, std::sin(t * 3) * 0.1, twinkle, twinkle, "#sparkles");
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55 + 0.45 * std::sin(t * 5) * std::sin(t * 5));
}

/// Cairo's pixels (premultiplied BGRA, opaque here) to the encoder's 4:2:0 planes.
void ToYuv(const unsigned char* bgra, int stride, std::vector<unsigned char>& y, std::vector<unsigned char>& u,
           std::vector<unsigned char>& v) {
    // Fills only the 360 rows of the picture. The eight rows below keep their initial values and
    // lie outside the picture size given to the encoder.
    for (int row = 0; row < kClipHeight; ++row) {
        for (int col = 0; col < kClipWidth; ++col) {
            // ARGB32 is a 32-bit word in the machine's byte order, so blue comes first only on a
            // little-endian machine. Rows are found by the stride, which may be wider than the
            // pixels.
            const unsigned char* p = bgra + row * stride + col * 4;
            const double r = p[2], g = p[1], b = p[0];
            // Video range: black becomes 16 and white about 235.
            y[row * kClipWidth + col] =
                static_cast<unsigned char>(std::clamp(16 + 0.257 * r + 0.504 * g + 0.098 * b, 0.0, 255.0));
        }
    }
    // One colour sample stands for a square of two by two pixels, whose average is summed up in
    // quarters. The weights in each formula add up to zero, so any grey comes out at about 128,
    // the neutral value.
    for (int row = 0; row < kClipHeight / 2; ++row) {
        for (int col = 0; col < kClipWidth / 2; ++col) {
            double r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const unsigned char* p = bgra + (row * 2 + dy) * stride + (col * 2 + dx) * 4;
                    r += p[2] / 4.0;
                    g += p[1] / 4.0;
                    b += p[0] / 4.0;
                }
            }
            // Evaluated from the left, row * 640 / 2 is exactly row * 320, the start of a row in
            // the half-width plane.
            u[row * kClipWidth / 2 + col] =
                static_cast<unsigned char>(std::clamp(128 - 0.148 * r - 0.291 * g + 0.439 * b, 0.0, 255.0));
            v[row * kClipWidth / 2 + col] =
                static_cast<unsigned char>(std::clamp(128 + 0.439 * r - 0.368 * g - 0.071 * b, 0.0, 255.0));
        }
    }
}

/// A bright little tune on a soft square wave over a plucked bass, four bars of a second each.
std::vector<float> Jingle() {
    // MIDI note numbers, turned into frequencies by the lambda below: 69 gives 440 Hz, and 81,
    // twelve semitones higher, gives 880 Hz.
    const double melody[] = {72, 76, 79, 84, 83, 79, 76, 79, 81, 77, 74, 77, 79, 84, 88, 84};
    const double bass[] = {48, 43, 45, 43};
    std::vector<float> samples(kSampleRate * kClipSeconds);
    const auto note = [](double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // At t = 1.3 s, t * 4 is 5.2, so this is step 5, note 79, with 0.2 of the step gone.
        const int step = std::min(15, static_cast<int>(t * 4));
        const double inStep = t * 4 - step;
        // The phase follows the time since the start of the clip, so it jumps when the note
        // changes. The envelope starts each note from zero, which hides the jump.
        const double phase = std::fmod(t * note(melody[step]), 1.0);
        const double lead = (phase < 0.5 ? 1 : -1) * 0.6 + std::sin(2 * std::numbers::pi * phase) * 0.4;
        // Rises to full within 1/80 of a step, about 3 ms, and has decayed to about 5% when the
        // next note begins.
        const double leadEnvelope = std::exp(-inStep * 3) * std::min(1.0, inStep * 80);
        const int bar = std::min(3, static_cast<int>(t));
        const double inBar = t - bar;
        const double low = std::sin(2 * std::numbers::pi * t * note(bass[bar])) * std::exp(-inBar * 4);
        // Stays at 1 until 3.75 s and then falls in a straight line to zero at the end.
        const double fadeOut = std::min(1.0, (kClipSeconds - t) * 4);
        // At their loudest the two voices add up to 0.22 + 0.3 = 0.52, well inside the range of -1
        // to 1.
        samples[i] = static_cast<float>((lead * leadEnvelope * 0.22 + low * 0.3) * fadeOut);
    }
    return samples;
}

class OggWriter {
public:
    explicit OggWriter(const std::string& path) : out(path, std::ios::binary) {
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    // A page only points into libogg's buffers, so it has to be written before the next call on
    // its stream.
    void Write(const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

private:
    std::ofstream out;
};

// Writes both streams' headers, encodes the whole jingle into kept pages, then encodes the frames
// and puts the sound pages between the video pages by time.
void WriteClip(const Svg& svg, const std::string& path) {
    OggWriter writer(path);

    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = kClipWidth;
    info.frame_height = kFrameHeight;
    info.pic_height = kClipHeight;
    info.fps_numerator = kFramesPerSecond;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    // With no target bitrate the encoder works by quality, on a scale from 0 to 63.
    info.target_bitrate = 0;
    info.quality = 28;
    // Allows at most 2^6 = 64 frames from one keyframe to the next, so the 96 frames need more
    // than one.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder) throw std::runtime_error("the video encoder refused its settings");

    vorbis_info vorbis;
    vorbis_info_init(&vorbis);
    if (vorbis_encode_init_vbr(&vorbis, 1, kSampleRate, 0.1f) != 0)
        throw std::runtime_error("the sound encoder refused");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &vorbis);
    vorbis_block_init(&dsp, &block);

    ogg_stream_state video, sound;
    // The serial numbers must differ, because a reader tells the streams of one file apart by
    // them.
    ogg_stream_init(&video, 1);
    ogg_stream_init(&sound, 2);
    ogg_page page;
    ogg_packet packet;

    // Headers: each stream's first packet alone on a page, the video's first, then the rest.
    th_comment comment;
    th_comment_init(&comment);
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&video, &packet);
        // Flushing forces out a page although one small packet does not fill it. The later video
        // headers stay queued until the sound's first page is written.
        if (first) {
            while (ogg_stream_flush(&video, &page)) writer.Write(page);
            first = false;
        }
    }
    vorbis_comment vorbisComment;
    vorbis_comment_init(&vorbisComment);
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &vorbisComment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&sound, &header);
    while (ogg_stream_flush(&sound, &page)) writer.Write(page);
    // These two are flushed together with the waiting video headers before any data goes in, so
    // that data begins on a fresh page in both streams.
    ogg_stream_packetin(&sound, &commentPacket);
    ogg_stream_packetin(&sound, &codebooks);
    while (ogg_stream_flush(&video, &page)) writer.Write(page);
    while (ogg_stream_flush(&sound, &page)) writer.Write(page);

    // Sound: all of it into the encoder, its pages kept to be interleaved by time.
    const std::vector<float> jingle = Jingle();
    std::vector<std::pair<double, std::vector<unsigned char>>> soundPages;
    const auto keepSoundPages = [&](bool flush) {
        // Pageout hands over only pages that are full enough; the flush after the last samples
        // forces out the rest.
        while (flush ? ogg_stream_flush(&sound, &page) : ogg_stream_pageout(&sound, &page)) {
            std::vector<unsigned char> bytes(page.header, page.header + page.header_len);
            bytes.insert(bytes.end(), page.body, page.body + page.body_len);
            // The granule position of a Vorbis page counts the samples up to its end, so 22050
            // means that it ends at 0.5 s. The bytes are copied because libogg reuses its buffers.
            soundPages.emplace_back(static_cast<double>(ogg_page_granulepos(&page)) / kSampleRate, std::move(bytes));
        }
    };
    // A kept page, whose header tells where its body starts, goes into the file as it came.
    const auto writeSound = [&writer](const std::vector<unsigned char>& bytes) {
        ogg_page copy{};
        copy.header = const_cast<unsigned char*>(bytes.data());
        // An Ogg page header is 27 bytes and a table with one byte a segment, and byte 26 holds
        // the number of segments: 20 of them make a header of 47 bytes.
        copy.header_len = bytes[26] + 27;
        copy.body = copy.header + copy.header_len;
        copy.body_len = static_cast<long>(bytes.size()) - copy.header_len;
        writer.Write(copy);
    };
    constexpr int kChunk = 1024;
    for (std::size_t done = 0; done <= jingle.size(); done += kChunk) {
        // The 176400 samples make 172 full chunks and one of 272. The inner min keeps the unsigned
        // subtraction from wrapping.
        const int count =
            static_cast<int>(std::min<std::size_t>(kChunk, jingle.size() - std::min(done, jingle.size())));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            std::memcpy(buffer[0], jingle.data() + done, count * sizeof(float));
        }
        vorbis_analysis_wrote(&dsp, count);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, because the bitrate manager takes the block and hands
            // out its packets.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) ogg_stream_packetin(&sound, &packet);
        }
        keepSoundPages(false);
        if (count == 0) break;
    }
    keepSoundPages(true);

    // Video, frame by frame, with the sound pages that come before each frame's time.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kClipWidth, kClipHeight);
    // The planes have the encoder's height: 640 * 368 bytes of brightness and a quarter of that
    // for each colour. Here y has to be declared first, since the other two take their size from
    // it.
    std::vector<unsigned char> y(kClipWidth * kFrameHeight), u(y.size() / 4), v(y.size() / 4);
    std::size_t nextSound = 0;
    const int frames = kFramesPerSecond * kClipSeconds;
    for (int index = 0; index < frames; ++index) {
        cairo_t* cr = cairo_create(surface);
        DrawFrame(svg, cr, index);
        cairo_destroy(cr);
        // Cairo may still hold back drawing, so it must be flushed before its pixels are read
        // directly.
        cairo_surface_flush(surface);
        ToYuv(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), y, u, v);
        th_ycbcr_buffer planes = {{kClipWidth, kFrameHeight, kClipWidth, y.data()},
                                  {kClipWidth / 2, kFrameHeight / 2, kClipWidth / 2, u.data()},
                                  {kClipWidth / 2, kFrameHeight / 2, kClipWidth / 2, v.data()}};
        if (th_encode_ycbcr_in(encoder, planes) != 0) throw std::runtime_error("the video encoder refused a frame");
        while (th_encode_packetout(encoder, index == frames - 1, &packet) > 0) ogg_stream_packetin(&video, &packet);
        const double frameTime = static_cast<double>(index) / kFramesPerSecond;
        // Sound goes ahead of the picture by up to half a second: before frame 12, at 0.5 s, come
        // the pages that end by 1.0 s.
        while (nextSound < soundPages.size() && soundPages[nextSound].first <= frameTime + 0.5) {
            writeSound(soundPages[nextSound++].second);
        }
        while (ogg_stream_pageout(&video, &page)) writer.Write(page);
    }
    while (ogg_stream_flush(&video, &page)) writer.Write(page);
    // The last frame is at about 3.96 s, so only pages that end after about 4.46 s would be left
    // for this loop.
    for (; nextSound < soundPages.size(); ++nextSound) {
        writeSound(soundPages[nextSound].second);
    }

    cairo_surface_destroy(surface);
    th_encode_free(encoder);
    th_comment_clear(&comment);
    ogg_stream_clear(&video);
    ogg_stream_clear(&sound);
    // The block and the encoder state go before the vorbis_info, which the state points to until
    // it is cleared.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&vorbisComment);
    vorbis_info_clear(&vorbis);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong call returns 2, and a failure while building returns 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: xpromo-builder <source folder> <output folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path source = argv[1];
        const std::filesystem::path output = argv[2];
        // An output folder that already exists is no error, and the streams below would not create
        // a missing one.
        std::filesystem::create_directories(output);
        const Svg svg((source / "sample.svg").string());
        WritePicture(svg, (output / "sample.png").string());
        WriteClip(svg, (output / "sample.ogv").string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xpromo-builder: %s\n", error.what());
        return 1;
    }
    return 0;
}
