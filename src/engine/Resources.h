#pragma once

#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace quib {

class Assets;
class TrueTypeFont;
struct BitmapFont;

/// The frames, pictures and fonts, each loaded once and kept for the whole run.
///
/// Whatever cannot be loaded is reported once and replaced by something that draws nothing.
class Resources {
public:
    explicit Resources(Assets& assets);
    ~Resources();

    void loadSheet(std::string_view fileName);
    const SpriteFrame& frame(std::string_view name);
    const SpriteFrame& picture(std::string_view fileName);
    const BitmapFont& bitmapFont(std::string_view fileName);
    TrueTypeFont& trueTypeFont(std::string_view fileName);

    /// Decodes the pictures that were loaded since the last time, and hands them to OpenGL ES.
    /// Called before each drawing, so a run that is never drawn never pays for it.
    void uploadTextures();
    std::size_t textureBytes() const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// Null where the file cannot be loaded.
    const Texture* texture(std::string_view fileName);
    void parseSheet(std::string_view xml);
    float density(std::string_view pictureFileName);
    void upload(Texture& texture, const Image& image);

    Assets& m_assets;
    ByName<Texture> m_textures;
    std::vector<std::string> m_awaitingUpload;
    std::set<std::string, std::less<>> m_sheets;
    bool m_sheetFailed = false;
    ByName<SpriteFrame> m_frames;
    ByName<SpriteFrame> m_pictures;
    std::unique_ptr<ByName<float>> m_densities; // read on first use
    ByName<std::unique_ptr<BitmapFont>> m_bitmapFonts;
    ByName<std::unique_ptr<TrueTypeFont>> m_trueTypeFonts;
};

} // namespace quib
