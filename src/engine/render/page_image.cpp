#include "engine/render/page_image.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "engine/render/block_compression.h"

namespace engine {
namespace {

/// Bilinear filtering is clean down to half size, so a smaller copy is taken only below that.
constexpr float kLevelBias = -0.6f;
constexpr char kCompressionExtension[] = "GL_EXT_texture_compression_s3tc";
constexpr GLenum kCompressedFormat = 0x83F3;  // GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
/// Every other byte of a pixel, so that two channels can be worked on at once.
constexpr Uint32 kTwoChannels = 0x00FF00FF;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Turns the bytes red, green, blue, alpha into premultiplied pixels in kPixelFormat.
void Premultiply(std::span<Uint32> pixels) {
    for (Uint32& pixel : pixels) {
        const auto [r, g, b, a] = std::bit_cast<std::array<Uint8, 4>>(pixel);
        const Uint32 alpha = a;
        if (alpha == 0) {
            pixel = 0;
        } else if (alpha == 255) {
            pixel = alpha << 24 | r << 16 | g << 8 | b;
        } else {
            pixel = alpha << 24 | r * alpha / 255 << 16 | g * alpha / 255 << 8 | b * alpha / 255;
        }
    }
}

/// Averages each square of four pixels.
std::vector<Uint32> Halved(const Uint32* pixels, int width, int height) {
    std::vector<Uint32> half(width / 2 * (height / 2));
    Uint32* out = half.data();
    for (int y = 0; y < height / 2; ++y) {
        const Uint32* in = pixels + 2 * y * width;
        for (int x = 0; x < width / 2; ++x, in += 2) {
            Uint32 low = 0;
            Uint32 high = 0;
            for (const Uint32 pixel : {in[0], in[1], in[width], in[width + 1]}) {
                low += pixel & kTwoChannels;
                high += pixel >> 8 & kTwoChannels;
            }
            *out++ = (low / 4 & kTwoChannels) | (high / 4 & kTwoChannels) << 8;
        }
    }
    return half;
}

}  // namespace

/// The functions of OpenGL that SDL does not offer, or none where the driver is something else.
struct PageImage::Gl {
    decltype(glTexImage2D)* image = nullptr;
    decltype(glTexSubImage2D)* subImage = nullptr;
    decltype(glPixelStorei)* store = nullptr;
    decltype(glTexParameterf)* set = nullptr;
    /// Where the driver has it: room for every level at once.
    PFNGLTEXSTORAGE2DPROC storage = nullptr;
    PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC compressedSubImage = nullptr;
    /// For a thread that has no renderer of its own, and the one that hands it textures.
    decltype(glBindTexture)* bind = nullptr;
    decltype(glGetIntegerv)* get = nullptr;
    decltype(glFlush)* flush = nullptr;
    decltype(glFinish)* finish = nullptr;
    decltype(glGetTexLevelParameteriv)* getLevel = nullptr;

    explicit operator bool() const { return image && subImage && store && set; }
};

namespace {

using Gl = PageImage::Gl;

/// Of whatever context is current.
Gl GlOfContext() {
    return {GlFunction<decltype(glTexImage2D)>("glTexImage2D"),
            GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D"),
            GlFunction<decltype(glPixelStorei)>("glPixelStorei"),
            GlFunction<decltype(glTexParameterf)>("glTexParameterf"),
            GlFunction<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D"),
            GlFunction<std::remove_pointer_t<PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC>>("glCompressedTexSubImage2D"),
            GlFunction<decltype(glBindTexture)>("glBindTexture"),
            GlFunction<decltype(glGetIntegerv)>("glGetIntegerv"),
            GlFunction<decltype(glFlush)>("glFlush"),
            GlFunction<decltype(glFinish)>("glFinish"),
            GlFunction<decltype(glGetTexLevelParameteriv)>("glGetTexLevelParameteriv")};
}

Gl GlOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return {};
    return GlOfContext();
}

}  // namespace

// A page that is wanted smaller lets go of its larger levels as soon as the smaller ones are made from them, so that
// it holds a quarter or a sixteenth of the memory until it is on the card.
PageImage::PageImage(const std::string& path, int finest, bool compressed)
    : image(IMG_Load(path.c_str())), compressed(compressed), finest(finest) {
    CheckSdl(image != nullptr, "load " + path);
    if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
        CheckSdl(image != nullptr, "convert " + path);
    }
    width = image->w;
    height = image->h;
    auto* pixels = static_cast<Uint32*>(image->pixels);
    Premultiply({pixels, static_cast<std::size_t>(width) * height});
    for (int level = 0; level < kHalvings; ++level) {
        mipmaps[level] = Halved(pixels, width >> level, height >> level);
        pixels = mipmaps[level].data();
        if (level == 0 && finest > 0) image.reset();
        if (level > 0 && level < finest) mipmaps[level - 1] = {};
    }
    if (!compressed) return;
    for (int level = finest; level <= kHalvings; ++level) {
        const auto* levelPixels = static_cast<const Uint32*>(Level(level));
        const int levelWidth = width >> level;
        const int levelHeight = height >> level;
        blocks[level] = BlockCompression::Compress({levelPixels, static_cast<std::size_t>(levelWidth) * levelHeight},
                                                   levelWidth, levelHeight);
    }
    image.reset();
    mipmaps = {};
}

void PageImage::MakeBlocks(int level) {
    if (compressed || !blocks[level].empty()) return;
    const int levelWidth = width >> level;
    const int levelHeight = height >> level;
    const auto* pixels = static_cast<const Uint32*>(Level(level));
    blocks[level] = BlockCompression::Compress({pixels, static_cast<std::size_t>(levelWidth) * levelHeight}, levelWidth,
                                               levelHeight);
}

bool PageImage::CanCompress(SDL_Renderer* renderer) {
    const Gl gl = GlOf(renderer);
    return gl && gl.storage && gl.compressedSubImage && SDL_GL_ExtensionSupported(kCompressionExtension);
}

std::int64_t PageImage::BytesOnCard(int level) const {
    std::int64_t bytes = 0;
    for (int from = level; from <= kHalvings; ++from) {
        const int levelWidth = width >> from;
        const int levelHeight = height >> from;
        bytes += compressed ? BlockCompression::BytesOfRows(levelWidth, levelHeight)
                            : std::int64_t{levelWidth} * levelHeight * static_cast<int>(sizeof(Uint32));
    }
    return bytes;
}

Texture PageImage::Upload(SDL_Renderer* renderer, int level) const {
    Texture texture = Allocate(renderer, level);
    int done = 0;
    UploadRows(renderer, texture.get(), level, done, std::numeric_limits<int>::max());
    return texture;
}

// SDL has no mipmaps of its own; without them a picture drawn small would sparkle. OpenGL is not asked to make them,
// because a software driver takes a tenth of a second to get ready for that.
//
// Where the driver can make room for every level at once, SDL is asked for a texture of a single pixel, which that
// room then replaces: SDL would make room for a whole page first, and a software driver clears what it makes room
// for, which took as long again. SDL draws with the texture coordinates that it is given, whatever size it thinks
// the texture is.
Texture PageImage::Allocate(SDL_Renderer* renderer, int level) const {
    return AllocateLevels(renderer, width >> level, height >> level, kHalvings - level, compressed);
}

Texture PageImage::AllocateSheet(SDL_Renderer* renderer, glm::ivec2 size, int level, bool compressed) {
    return AllocateLevels(renderer, size.x, size.y, kHalvings - level, compressed);
}

bool PageImage::CopyArea(SDL_Renderer* renderer, SDL_Texture* from, glm::ivec2 fromCorner, SDL_Texture* to,
                         glm::ivec2 toCorner, int side, int levels) {
    using Copy = void(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint, GLint, GLsizei,
                      GLsizei, GLsizei);
    const auto copy = GlOf(renderer) ? GlFunction<Copy>("glCopyImageSubData") : nullptr;
    if (!copy) return false;
    const GLuint source = NameOf(renderer, from);
    const GLuint target = NameOf(renderer, to);
    if (!source || !target) return false;
    for (int step = 0; step < levels; ++step) {
        const glm::ivec2 a = fromCorner >> step;
        const glm::ivec2 b = toCorner >> step;
        copy(source, GL_TEXTURE_2D, step, a.x, a.y, 0, target, GL_TEXTURE_2D, step, b.x, b.y, 0, side >> step,
             side >> step, 1);
    }
    return true;
}

/// A texture `width` by `height` with `smaller` halvings of it below.
Texture PageImage::AllocateLevels(SDL_Renderer* renderer, int width, int height, int smaller, bool compressed) {
    const Gl gl = GlOf(renderer);
    const bool inOneGo = gl && gl.storage;
    Texture texture = CreateTexture(renderer, inOneGo ? 1 : width, inOneGo ? 1 : height);
    if (!gl || SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0) {
        if (inOneGo) texture = CreateTexture(renderer, width, height);
        return texture;
    }
    MakeRoom(gl, width, height, smaller, compressed);
    SDL_GL_UnbindTexture(texture.get());
    return texture;
}

void PageImage::MakeRoom(const Gl& gl, int width, int height, int smaller, bool compressed) {
    gl.set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(smaller));
    gl.set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    // Before the pixels, or the driver makes room for one level and later copies it.
    gl.set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Levels given one by one are each held apart, and in the first frame that draws them the driver copies them into
    // a new texture that has room for all: until then a page took twice its memory.
    if (gl.storage) {
        gl.storage(GL_TEXTURE_2D, smaller + 1, compressed ? kCompressedFormat : GL_RGBA8, width, height);
        return;
    }
    for (int step = 1; step <= smaller; ++step) {
        gl.image(GL_TEXTURE_2D, step, GL_RGBA8, width >> step, height >> step, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
    }
}

bool PageImage::CanFillElsewhere(SDL_Renderer* renderer) {
    const Gl gl = GlOf(renderer);
    return gl && gl.storage && gl.bind && gl.get && gl.flush && gl.finish;
}

unsigned int PageImage::NameOf(SDL_Renderer* renderer, SDL_Texture* texture) {
    const Gl gl = GlOf(renderer);
    if (!gl.get || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
    GLint name = 0;
    gl.get(GL_TEXTURE_BINDING_2D, &name);
    SDL_GL_UnbindTexture(texture);
    return static_cast<unsigned int>(name);
}

void PageImage::Flush(SDL_Renderer* renderer) {
    if (const Gl gl = GlOf(renderer); gl.flush) gl.flush();
}

// The same room and rows as Allocate and UploadRows give, from the context that this thread has taken up. It is done
// with them when this returns.
void PageImage::Fill(unsigned int name, int level) const {
    const Gl gl = GlOfContext();
    if (!gl || !gl.storage || !gl.bind || !gl.finish) throw std::runtime_error("Cannot send a page without OpenGL");
    gl.bind(GL_TEXTURE_2D, name);
    MakeRoom(gl, width >> level, height >> level, kHalvings - level, compressed);
    int done = 0;
    SendRows(&gl, nullptr, level, done, std::numeric_limits<int>::max(), -1, -1);
    gl.bind(GL_TEXTURE_2D, 0);
    gl.finish();
}

void PageImage::MakeSheetRoom(unsigned int name, glm::ivec2 size, int level, bool compressed) {
    const Gl gl = GlOfContext();
    if (!gl || !gl.storage || !gl.bind || !gl.finish) throw std::runtime_error("Cannot make room without OpenGL");
    gl.bind(GL_TEXTURE_2D, name);
    MakeRoom(gl, size.x, size.y, kHalvings - level, compressed);
    gl.bind(GL_TEXTURE_2D, 0);
    gl.finish();
}

// On a sheet, blocks go whole also where a level's sides are not whole blocks: the last, partly filled ones lie in
// the room kept around the page.
bool PageImage::UploadRows(SDL_Renderer* renderer, SDL_Texture* texture, int level, int& done, int rows, int x,
                           int y) const {
    const bool useGl = GlOf(renderer) && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0;
    const Gl gl = useGl ? GlOf(renderer) : Gl{};
    if (compressed && !useGl) throw std::runtime_error("Cannot send a page in blocks but through OpenGL");
    const bool finished = SendRows(useGl ? &gl : nullptr, texture, level, done, rows, x, y);
    if (useGl) SDL_GL_UnbindTexture(texture);
    return finished;
}

/// Through OpenGL into the texture that is bound, given `functions`, or else through SDL into `texture`.
bool PageImage::SendRows(const Gl* functions, SDL_Texture* texture, int level, int& done, int rows, int x,
                         int y) const {
    const bool useGl = functions != nullptr;
    const Gl gl = useGl ? *functions : Gl{};
    const bool onSheet = x >= 0;
    const bool inBlocks = compressed || (useGl && onSheet && HoldsBlocks(gl));
    const int steps = useGl ? kHalvings - level : 0;
    if (useGl) gl.store(GL_UNPACK_ROW_LENGTH, 0);
    int start = 0;
    for (int step = 0; step <= steps && rows > 0; ++step) {
        const int from = level + step;
        const int levelWidth = width >> from;
        const int levelHeight = height >> from;
        const int first = std::max(done - start, 0);
        // Blocks go whole, so only the last rows of a level may be fewer than a block's.
        const int side = inBlocks ? BlockCompression::kBlockSide : 1;
        const auto whole = [&](int length) { return (length + side - 1) / side * side; };
        const int left = levelHeight - first;
        const int count = rows >= left ? left : std::min(left, whole(rows));
        start += levelHeight;
        if (count <= 0) continue;
        const int left_ = onSheet ? x >> step : 0;
        const int top = (onSheet ? y >> step : 0) + first;
        if (inBlocks) {
            // Whole blocks of rows, so those made here are those that MakeBlocks would have made.
            std::vector<std::uint8_t> made;
            if (blocks[from].empty()) {
                const auto* pixels =
                    static_cast<const Uint32*>(Level(from)) + static_cast<std::size_t>(first) * levelWidth;
                made = BlockCompression::Compress({pixels, static_cast<std::size_t>(count) * levelWidth}, levelWidth,
                                                  count);
            }
            const std::uint8_t* from_ =
                made.empty() ? blocks[from].data() + BlockCompression::BytesOfRows(levelWidth, first) : made.data();
            gl.compressedSubImage(GL_TEXTURE_2D, step, left_, top, onSheet ? whole(levelWidth) : levelWidth,
                                  onSheet ? whole(count) : count, kCompressedFormat,
                                  BlockCompression::BytesOfRows(levelWidth, count), from_);
            done += count;
            rows -= count;
            continue;
        }
        const auto* pixels = static_cast<const Uint32*>(Level(from)) + static_cast<std::size_t>(first) * levelWidth;
        if (useGl) {
            gl.subImage(GL_TEXTURE_2D, step, left_, top, levelWidth, count, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        pixels);
        } else {
            const SDL_Rect strip{left_, top, levelWidth, count};
            SDL_UpdateTexture(texture, &strip, pixels, levelWidth * static_cast<int>(sizeof(Uint32)));
        }
        done += count;
        rows -= count;
    }
    return done >= TotalRows(level, steps);
}

// A page decoded plain, before anything told whether the driver takes blocks, may still go to a sheet of them.
bool PageImage::HoldsBlocks(const Gl& gl) {
    GLint format = 0;
    if (gl.getLevel) gl.getLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    return format == kCompressedFormat;
}

int PageImage::TotalRows(int level, int steps) const {
    int total = 0;
    for (int step = 0; step <= steps; ++step) total += height >> (level + step);
    return total;
}

const void* PageImage::Level(int level) const {
    if (level < finest) throw std::logic_error("A page image was asked for a level that it let go of");
    return level == 0 ? image->pixels : mipmaps[level - 1].data();
}

}  // namespace engine
