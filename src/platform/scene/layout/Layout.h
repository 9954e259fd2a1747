#pragma once

#include "platform/scene/Clip.h"

#include <map>

namespace ostrevan {

/// Values for a layout's parameters, by name.
using LayoutArguments = std::map<std::string, std::string, std::less<>>;

/// Builds the node trees that `content/layouts/<Name>.xml` describe; docs/layouts.md has the format.
/// Every container of a layout is a Clip, so `child<Clip>("okButton")` and `child<Sprite>("holder")` both work.
namespace Layout {

/// A new tree. Throws when the layout is missing or malformed; a missing picture is only logged.
ClipPtr create(std::string_view name, const LayoutArguments& arguments = {});
bool exists(std::string_view name);
/// Makes `xml` the layout of that name for as long as the runtime lives, in place of any file.
void define(const std::string& name, std::string_view xml);

}  // namespace Layout

}  // namespace ostrevan
