#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ostrevan::baker {

using Path = std::filesystem::path;

std::string readFile(const Path& path);
void writeFile(const Path& path, std::string_view bytes);

/// Throws, with the line of the fault, if the file is not well-formed.
pugi::xml_document readXml(const Path& path);

/// The files below `folder`, sorted; none if it does not exist. An empty extension takes them all.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = {});

/// Lets `write` make a file or folder under a temporary name, then renames it, so that nobody sees half of it.
void publish(const Path& target, const std::function<void(const Path&)>& write);

/// A name for `bytes` that is safe in a path.
std::string digest(std::string_view bytes);

}  // namespace ostrevan::baker
