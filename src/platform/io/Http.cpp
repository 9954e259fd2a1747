/*
 * Turns a map of fields into one form text, percent-encoding each name and value through libcurl
 * before joining them, so a `&` or `=` inside a value cannot be taken for a separator.
 */
#include "platform/io/Http.h"

#include <memory>

#include <curl/curl.h>

namespace ostrevan {
namespace {

std::string escape(const std::string& text) {
    // libcurl allocates the escaped text, so `curl_free` has to release it, also when copying it
    // below throws.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form.append(form.empty() ? "" : "&").append(escape(name)).append("=").append(escape(value));
    return form;
}

}  // namespace ostrevan
