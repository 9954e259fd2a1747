#pragma once

#include "core/model/Codec.h"
#include "core/text/Printf.h"

#include <initializer_list>

namespace ostrevan {

class Model;

/// Writes values to the debug log. None of it shows a secret.
namespace Debug {

void setVerbose(bool isOn);
/// Logs the values, joined by commas, while verbose.
void print(std::initializer_list<FormatArg> values);
/// Logs one indented line per key, all the way down.
void traceObject(const Json& object, int depth = 0);
/// Logs a model's fields with their kinds, and the methods that a tree path may call.
void describeObject(const Model& model);
/// "a:1, b:2, ".
std::string stringifyObject(const Json& object);

/// Whether a member of this name holds a password or a key.
bool isSecret(std::string_view name);
/// A copy of `value` without its secret members, however deep they lie.
Json withoutSecrets(const Json& value);
/// A request or a reply as the log may show it: without its secret members, or else not at all.
std::string loggable(std::string_view text);

}  // namespace Debug

}  // namespace ostrevan
