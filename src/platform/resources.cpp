/*
 * Looks up embedded texts by an exact, case-sensitive scan of a table that ends with a null name;
 * the views returned point into that table, so no text is copied.
 */
#include "platform/resources.h"

#include <string>

namespace vantor::platform {

std::optional<std::string_view> Resource(std::string_view path) {
    for (const auto* r = detail::kEmbeddedResources; r->name; ++r) {
        if (path == r->name) return std::string_view(r->data, static_cast<size_t>(r->size));
    }
    return std::nullopt;
}

std::optional<std::string_view> CustomResource(int number) {
    return Resource("custom/" + std::to_string(number) + ".txt");
}

std::vector<std::string_view> ResourcesIn(std::string_view folder) {
    std::string prefix(folder);
    // The added slash keeps "card" from matching "cards/x.tsv"; an empty folder gets none and so
    // matches every name.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string_view> out;
    for (const auto* r = detail::kEmbeddedResources; r->name; ++r) {
        std::string_view name(r->name);
        if (name.substr(0, prefix.size()) == prefix) out.push_back(name);
    }
    return out;
}

}  // namespace vantor::platform
