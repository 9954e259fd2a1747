#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace ostrevan {

/// Shows a texture, with its top left corner at the origin. Without a texture it is empty.
///
/// A texture with nine-slice borders keeps them at their size under `setWidth` and `setHeight`, while its middle
/// stretches; any other texture is scaled as a whole.
class Image : public Node {
public:
    explicit Image(TexturePtr texture = nullptr) : _texture(std::move(texture)) {}

    const TexturePtr& texture() const { return _texture; }
    /// The image takes the new texture's size, unless it was stretched as a nine-slice.
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    /// Gives the image nine-slice borders of its own, in place of the texture's.
    void setSlice(const Insets& slice) { _slice = slice; }

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    Rect contentBounds() const override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    const std::optional<Insets>& slice() const;

    TexturePtr _texture;
    std::optional<Insets> _slice;
    std::optional<double> _stretchedWidth;
    std::optional<double> _stretchedHeight;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace ostrevan
