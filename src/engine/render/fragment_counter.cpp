/*
 * Wraps an OpenGL samples-passed query around whatever SDL draws between Begin and End. The first
 * Begin looks up the driver's functions and makes the one query that later rounds reuse. If that
 * fails, End gives -1 from then on.
 */
#include "engine/render/fragment_counter.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

namespace engine {
namespace {

constexpr GLenum kSamplesPassed = 0x8914;
constexpr GLenum kQueryResult = 0x8866;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

struct FragmentCounter::Gl {
    void (*generate)(GLsizei, GLuint*) = GlFunction<void(GLsizei, GLuint*)>("glGenQueries");
    void (*remove)(GLsizei, const GLuint*) = GlFunction<void(GLsizei, const GLuint*)>("glDeleteQueries");
    void (*begin)(GLenum, GLuint) = GlFunction<void(GLenum, GLuint)>("glBeginQuery");
    void (*end)(GLenum) = GlFunction<void(GLenum)>("glEndQuery");
    void (*result)(GLuint, GLenum, GLuint64*) = GlFunction<void(GLuint, GLenum, GLuint64*)>("glGetQueryObjectui64v");

    explicit operator bool() const { return generate && remove && begin && end && result; }
};

FragmentCounter::~FragmentCounter() {
    // The query goes first, since its deletion is called through gl.
    if (gl && query) gl->remove(1, &query);
    delete gl;
}

bool FragmentCounter::Start() {
    // Only the first call makes the attempt; later ones just report whether it succeeded.
    if (std::exchange(tried, true)) return gl != nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(target, &info) != 0 || std::string_view(info.name) != "opengl") return false;
    SDL_RenderFlush(target);
    auto* functions = new Gl;
    if (!*functions) {
        delete functions;
        return false;
    }
    gl = functions;
    gl->generate(1, &query);
    return true;
}

void FragmentCounter::Begin() {
    if (!Start()) return;
    SDL_RenderFlush(target);
    gl->begin(kSamplesPassed, query);
    counting = true;
}

std::int64_t FragmentCounter::End() {
    if (!std::exchange(counting, false)) return -1;
    // SDL queues its draws, so those still held must reach OpenGL before the query closes, or they
    // would go uncounted.
    SDL_RenderFlush(target);
    gl->end(kSamplesPassed);
    GLuint64 samples = 0;
    gl->result(query, kQueryResult, &samples);
    return static_cast<std::int64_t>(samples);
}

}  // namespace engine
