// Our renderer against SDL's, on the same moving sprites in the same run.

#include "engine/Assets.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "playtest/Timing.h"
#include "support/Stage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>

namespace quib {
namespace {

constexpr int spriteCount = 2000;
constexpr int width = 1280;
constexpr int height = 720;
constexpr const char* frameNames[] = {"ball.png", "ball_0.png", "ball_1.png", "ball_2.png"};

const SpriteFrame& frameOf(int sprite) {
    // The names repeat every four sprites, so sprite 5 takes index 1, `ball_0.png`. The number
    // must not be negative.
    return spriteFrame(frameNames[sprite % std::size(frameNames)]);
}

/// Of the sprite's lower-left corner.
Vec2 placeOf(int sprite, int frame) {
    // The place depends on nothing but the sprite and frame numbers, so both renderers get the
    // same scene without sharing any state.
    const auto time = static_cast<float>(frame) * frameInterval;
    const auto phase = static_cast<float>(sprite);
    // The sines sweep each corner from 0.01 to 0.91 of the window: 12.8 to 1164.8 pixels across
    // and 7.2 to 655.2 up. The rest leaves room for the sprite itself. The unequal factors 1.7 and
    // 2.3 scatter the sprites over the window.
    return Vec2(width, height) *
           (0.46f + 0.45f * Vec2(std::sin(phase * 1.7f + time), std::sin(phase * 2.3f + time)));
}

/// The same scene through SDL_Renderer, on the same OpenGL ES driver.
class SdlScene {
public:
    SdlScene() {
        // SDL reads the driver and batching hints when it creates the renderer, so they have to be
        // set before that.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_CreateWindowAndRenderer(width, height, SDL_WINDOW_HIDDEN, &m_window, &m_renderer);
        Engine::get().assets().load("boxes_DM1.png", [this](const std::string& bytes) {
            const Image sheet = Image::decode(bytes);
            m_sheet = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, sheet.width(), sheet.height());
            // The pitch is in bytes: four for each RGBA pixel, with the rows lying one after
            // another from row 0.
            SDL_UpdateTexture(m_sheet, nullptr, sheet.row(0), sheet.width() * 4);
            SDL_SetTextureBlendMode(m_sheet, SDL_BLENDMODE_BLEND);
        });
    }

    ~SdlScene() {
        // Destroying the renderer also frees its textures, so `m_sheet` needs no call of its own.
        // The renderer goes before the window it draws to.
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
    }

    // The texture is made in the load callback, so a null one means that the sheet did not arrive
    // or SDL could not make it.
    bool isReady() const { return m_sheet != nullptr; }

    void draw(const std::vector<Sprite*>& sprites, int frame) {
        SDL_RenderClear(m_renderer);
        for (int i = 0; i < spriteCount; ++i) {
            const Rect& texels = sprites[i]->frame().texels;
            const Rect& trimmed = sprites[i]->frame().trimmed;
            // The place is that of the untrimmed sprite; the trimmed origin moves it to where the
            // visible part begins.
            const Vec2 corner = placeOf(i, frame) + trimmed.origin;
            const SDL_Rect from{static_cast<int>(texels.origin.x),
                                static_cast<int>(texels.origin.y), static_cast<int>(texels.size.x),
                                static_cast<int>(texels.size.y)};
            // SDL measures y downwards to the upper edge, while our places go upwards to the lower
            // one. A corner at 100 with a height of 20 lands at 720 - 100 - 20 = 600.
            const SDL_FRect to{corner.x, height - corner.y - trimmed.size.y, trimmed.size.x,
                               trimmed.size.y};
            SDL_RenderCopyF(m_renderer, m_sheet, &from, &to);
        }
        // With batching on, SDL holds the copies back. The flush sends them off within the timed
        // span.
        SDL_RenderFlush(m_renderer);
        Renderer::finish();
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_sheet = nullptr;
};

void movingSprites(benchmark::State& state) {
    Stage stage({width, height});
    loadSpriteSheet("boxes_DM1.plist");
    std::vector<Sprite*> sprites;
    for (int i = 0; i < spriteCount; ++i) {
        sprites.push_back(Stage::root().add<Sprite>(0, frameOf(i)));
        sprites.back()->setAnchor(anchor::lowerLeft);
    }
    // One draw before the loop keeps the cost of the very first picture out of the samples.
    stage.draw();
    // Remembered because the rival brings a window and context of its own, after which ours are no
    // longer sure to be current.
    SDL_Window* ourWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext ourContext = SDL_GL_GetCurrentContext();

    Samples ours, theirs;
    if (SdlScene rival; rival.isReady()) {
        for (int frame = 0; state.KeepRunning(); ++frame) {
            theirs.time([&] { rival.draw(sprites, frame); });
            // Our stage must draw into its own context. The switch stands between the two timed
            // calls and counts for neither.
            SDL_GL_MakeCurrent(ourWindow, ourContext);
            ours.time([&] {
                // Placing the sprites is timed here as well, since the rival also works out its
                // places while it draws.
                for (int i = 0; i < spriteCount; ++i)
                    sprites[i]->setPosition(placeOf(i, frame));
                stage.draw();
            });
        }
    } else {
        state.SkipWithError(SDL_GetError());
    }
    // The rival is gone by now, and its context with it, so ours is made current once more for the
    // stage's remaining life.
    SDL_GL_MakeCurrent(ourWindow, ourContext);

    state.counters["draw_calls"] = Engine::get().renderer().drawCalls();
    state.counters["ours_us"] = ours.median();
    state.counters["sdl_us"] = theirs.median();
    // Below 1, our median frame took less time than SDL's.
    state.counters["ours/sdl"] = ours.median() / theirs.median();
}
BENCHMARK(movingSprites)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quib
