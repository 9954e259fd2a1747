#pragma once

#include "platform/io/BulkLoader.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"

#include <functional>

/// Plain shapes, a plain button, and clips of layouts that are named at run time.
namespace ostrevan::CreationUtils {

/// Makes one clip after another of the same layout.
using ClipClass = std::function<ClipPtr()>;

// These three answer with nothing, and a log line, for a name that is not defined.

/// A loaded layout file defines the one class that it is named after.
ClipClass createClassFromLoader(const std::string& className, const BulkLoader::Item& loader, bool debug = true);
ClipPtr createObjectFromLoader(const std::string& className, const BulkLoader::Item& loader);
ClipPtr createObjectFromClassName(std::string_view className);

SpritePtr createSquare(double width, double height, std::uint32_t color = 0);
ClipPtr createSquareClip(double width, double height, std::uint32_t color = 0);
/// Centred on the origin.
SpritePtr createCircle(double radius, std::uint32_t color = 0);
SpritePtr createRoundedSquare(double width, double height, double ellipseWidth, double ellipseHeight,
                              std::uint32_t color = 0);
/// The rectangle turned by 45 degrees and squashed to half its height.
SpritePtr createIsoSquare(double width, double height, std::uint32_t color = 0);
SpritePtr createComplexShape(std::vector<Point> points, std::uint32_t color = 0);
ClipPtr createButton(double width, double height, std::string_view label = "Button");

}  // namespace ostrevan::CreationUtils
