/*
 * Turns the scene tree into a frame: it lists the enabled graphics, has each paint into batches,
 * then clears the target and sends the batches as draw calls. The list is kept from frame to frame
 * and rebuilt only when the tree's order version changes. Painting also shows which texture pages
 * are lacking, so a frame that must be complete may be painted twice before anything is submitted.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/sprite_graphic.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* target, std::span<const SharingContext> sharing)
    : target(target), pages(target, sharing), glyphs(target), fragments(target) {
    CheckSdl(SDL_SetRenderDrawBlendMode(target, PremultipliedBlending()) == 0, "draw without OpenGL");
    // Only a flag is set here, so that several scenes unloaded between two frames cost one sweep
    // of the pages, at the start of the next Draw.
    Scenes().unloaded.Subscribe(this, [this] { sceneHasGone = true; });
}

FrameStats Renderer::Draw(PageLoading loading) {
    const Camera& camera = Camera::Main();
    if (std::exchange(sceneHasGone, false)) ReleaseUnusedPages();
    RefreshEntries();
    pages.BeginFrame(loading);
    glyphs.BeginFrame();
    Premultiplied background = Paint(camera);
    pages.ReleaseUnwanted();
    // A frame that waits learns first which pages it lacks, so that they can be decoded side by side.
    if (loading == PageLoading::Wait && pages.LoadShort()) background = Paint(camera);
    batches.DropHidden();

    SDL_SetRenderDrawColor(target, background[0], background[1], background[2], SDL_ALPHA_OPAQUE);
    SDL_RenderClear(target);
    return Submit();
}

// Starts the batches afresh on each call, so a second call within a frame replaces what the first
// one painted rather than adding to it.
Premultiplied Renderer::Paint(const Camera& camera) {
    batches.Begin(Screen::Size());
    Painter painter(batches, pages, glyphs, camera.WorldToScreen());
    for (const auto& [graphic, clip] : entries) {
        const Object& object = graphic->GetObject();
        // What cannot be seen is skipped before its Draw runs, so it adds no triangles to the
        // batches.
        if (object.WorldOpacity() <= 0 || graphic->GetColor().a <= 0) continue;
        painter.Begin(object, clip);
        graphic->Draw(painter);
    }
    return painter.Tint(camera.Background());
}

void Renderer::RefreshEntries() {
    auto& tree = Global<SceneTree>();
    // Stores the current version and compares the one it replaces, so an unchanged tree costs only
    // this line. The entries hold bare pointers and rely on the version changing whenever a
    // graphic or its clip goes.
    if (std::exchange(entriesVersion, tree.OrderVersion()) == tree.OrderVersion()) return;
    entries.clear();
    for (const Object* object : tree.DrawOrder()) {
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            // The clip is looked up once per rebuild and not per frame.
            if (graphic) entries.push_back({graphic, ClipRect::Over(*object)});
        }
    }
}

// Hidden objects count too, so that a scene that waits under another comes back without loading.
void Renderer::ReleaseUnusedPages() {
    // One flag for each atlas page, indexed by page id. A page that no sprite marks stays false
    // and is not kept.
    std::vector<bool> needed(AtlasPages().size());
    for (const SpriteGraphic* graphic : FindAll<SpriteGraphic>(nullptr, Inactive::Include)) {
        if (const Sprite sprite = graphic->GetSprite()) needed[sprite.Page().id] = true;
    }
    pages.KeepOnly(needed);
}

FrameStats Renderer::Submit() {
    FrameStats stats{.loadedPages = pages.LoadedCount(),
                     .reducedPages = pages.ReducedCount(),
                     .shortPages = pages.ShortCount(),
                     .pageMegabytes = static_cast<double>(pages.HeldBytes()) / (1 << 20),
                     .pagesInBlocks = pages.InBlocks(),
                     .largestSheetSide = PageTextures::LargestSheetSide(pages.Target())};
    // Begin and End must enclose all the draw calls, or the count would miss some.
    if (countsFragments) fragments.Begin();
    for (const Batch& batch : batches.All()) {
        DrawBatch(target, batch);
        ++stats.drawCalls;
        // Three indices make a triangle: a quad with 6 indices counts as 2.
        stats.triangles += static_cast<int>(batch.indices.size() / 3);
    }
    if (countsFragments) stats.fragments = fragments.End();
    return stats;
}

// The batch must have at least one vertex, as the addresses of the first one's fields are taken.
// Position, colour and texture coordinates lie interleaved in one array, so all three share the
// stride of a whole Vertex.
void DrawBatch(SDL_Renderer* target, const Batch& batch) {
    const Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(target, batch.texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
}

}  // namespace engine
