#include "engine/Resources.h"

#include "engine/Assets.h"
#include "engine/BitmapFont.h"
#include "engine/Engine.h"
#include "engine/Patches.h"
#include "engine/PropertyList.h"
#include "engine/TrueTypeFont.h"

namespace quib {
namespace {

constexpr std::string_view densitiesFile = "pictures.plist";
constexpr int highestDensity = 4;

/// Large enough that a button without its picture can still be pressed.
SpriteFrame standIn(std::string_view name) {
    return {.name = std::string(name), .size = Vec2(64)};
}

SpriteFrame parseFrame(const std::string& name, const PropertyList& entry, const Texture* texture) {
    constexpr int largest = 16384;
    const auto pair = [&](const char* x, const char* y) {
        return Vec2(entry[x].number(0, largest), entry[y].number(0, largest));
    };
    const Rect texels{pair("x", "y"), pair("width", "height")};
    // A null texture means the picture could not be loaded. The frame is still made then, so that
    // its size holds for layout.
    if (texture && !Rect{{}, texture->size}.contains(texels.end()))
        throw std::runtime_error("the frame " + name + " lies outside the picture");

    const float density = entry["density"].number(1, highestDensity);
    const Vec2 canvas = pair("canvasWidth", "canvasHeight");
    const Vec2 fromTopLeft = pair("left", "top");
    // The sheet measures down from the top, the canvas up from the bottom. With a canvas 100 high,
    // a top of 10 and a picture 30 high, the lower edge is at 100 - 10 - 30 = 60, or 30 design
    // pixels at density 2.
    const Vec2 fromLowerLeft(fromTopLeft.x, canvas.y - fromTopLeft.y - texels.size.y);
    return {
        name, texture, texels, {fromLowerLeft / density, texels.size / density}, canvas / density};
}

/// The entry of `cache` for `name`, made by `create` if there is none.
template <class Cache, class Create>
auto& cached(Cache& cache, std::string_view name, Create create) {
    // The lookup comes first so that create() runs only on a miss. If create() throws, nothing is
    // stored.
    const auto found = cache.find(name);
    return (found != cache.end() ? found : cache.emplace(name, create()).first)->second;
}

} // namespace

void loadSpriteSheet(std::string_view fileName) {
    Engine::get().resources().loadSheet(fileName);
}

const SpriteFrame& spriteFrame(std::string_view name) {
    return Engine::get().resources().frame(name);
}

const SpriteFrame& pictureFile(std::string_view fileName) {
    return Engine::get().resources().picture(fileName);
}

Resources::Resources(Assets& assets) : m_assets(assets) {}

Resources::~Resources() = default;

void Resources::loadSheet(std::string_view fileName) {
    // The name is entered before the load, so a sheet that failed is not tried again.
    if (m_sheets.emplace(fileName).second &&
        !m_assets.load(fileName, [this](const std::string& xml) { parseSheet(xml); }))
        m_sheetFailed = true;
}

void Resources::parseSheet(std::string_view xml) {
    const PropertyList sheet = PropertyList::parse(xml);
    const Texture* sheetTexture = texture(sheet["texture"].text);
    for (const auto& [name, entry] : sheet["frames"].entries)
        m_frames.insert_or_assign(name, parseFrame(name, entry, sheetTexture));
}

const SpriteFrame& Resources::frame(std::string_view name) {
    return cached(m_frames, name, [&] {
        // A broken sheet has had its line; its hundreds of frames need not have one each.
        m_assets.reportMissing(name, m_sheetFailed ? "" : "no loaded sheet has this frame");
        return standIn(name);
    });
}

const SpriteFrame& Resources::picture(std::string_view fileName) {
    return cached(m_pictures, fileName, [&] {
        const Texture* whole = texture(fileName);
        if (!whole)
            return standIn(fileName);
        // A picture of 200 by 100 texels at density 2 covers 100 by 50 design pixels. Nothing is
        // trimmed, so the picture fills its canvas.
        const Vec2 size = whole->size / density(fileName);
        return SpriteFrame{std::string(fileName), whole, {{}, whole->size}, {{}, size}, size};
    });
}

const BitmapFont& Resources::bitmapFont(std::string_view fileName) {
    return *cached(m_bitmapFonts, fileName, [&] {
        auto font = std::make_unique<BitmapFont>();
        m_assets.load(fileName,
                      [&](const std::string& text) { *font = BitmapFont::parse(text, *this); });
        return font;
    });
}

TrueTypeFont& Resources::trueTypeFont(std::string_view fileName) {
    return *cached(m_trueTypeFonts, fileName, [&] {
        // This empty font stays in the cache if the load fails, and is replaced only once the new
        // one is complete.
        auto font = std::make_unique<TrueTypeFont>();
        m_assets.load(fileName, [&](std::string bytes) {
            font = std::make_unique<TrueTypeFont>(std::move(bytes));
        });
        return font;
    });
}

void Resources::uploadTextures() {
    // The queue is emptied before the loop, so a picture that fails here is not tried again at the
    // next drawing.
    for (const std::string& fileName : std::exchange(m_awaitingUpload, {}))
        m_assets.load(fileName, [&](const std::string& bytes) {
            upload(m_textures.at(fileName), Image::decode(bytes));
        });
}

std::size_t Resources::textureBytes() const {
    std::size_t bytes = 0;
    // Sizes are known from measuring, so pictures still waiting for their upload count too.
    for (const auto& [name, each] : m_textures)
        bytes += static_cast<std::size_t>(each.size.x * each.size.y) * sizeof(Image::Texel);
    return bytes;
}

// Failure is not remembered here; the caches of the callers keep a missing file from being asked
// for repeatedly. Map entries do not move, so frames may hold the pointer.
const Texture* Resources::texture(std::string_view fileName) {
    if (!m_textures.contains(fileName))
        m_assets.load(fileName, [&](const std::string& bytes) {
            m_textures.emplace(fileName, Image::measure(bytes));
            m_awaitingUpload.emplace_back(fileName);
        });
    const auto found = m_textures.find(fileName);
    return found == m_textures.end() ? nullptr : &found->second;
}

float Resources::density(std::string_view pictureFileName) {
    if (!m_densities) {
        // Made before the load, so without the file the map stays empty and the file is not read
        // again. Pictures without an entry have density 1.
        m_densities = std::make_unique<ByName<float>>();
        m_assets.load(densitiesFile, [this](const std::string& xml) {
            for (const auto& [name, value] : PropertyList::parse(xml).entries)
                m_densities->emplace(name, value.number(1, highestDensity));
        });
    }
    const auto found = m_densities->find(pictureFileName);
    return found == m_densities->end() ? 1 : found->second;
}

void Resources::upload(Texture& texture, const Image& image) {
    // Frames were laid out and checked against the measured size, so their texels would be wrong
    // on a picture of another size.
    if (image.size() != texture.size)
        throw std::runtime_error("the picture changed while the game ran");
    texture.upload(image);
    for (ByName<SpriteFrame>* frames : {&m_frames, &m_pictures})
        for (auto& [name, each] : *frames)
            if (each.texture == &texture)
                each.patches = findPatches(each, image);
}

} // namespace quib
