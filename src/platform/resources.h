#pragma once
// Text resources and data compiled into the executable from resources/.
#include <optional>
#include <string_view>
#include <vector>

namespace vantor::platform {

namespace detail {
struct EmbeddedResource {
    const char* name;  // path below resources/, with forward slashes
    const char* data;
    long long size;
};
extern const EmbeddedResource kEmbeddedResources[];  // ends with a null name
}  // namespace detail

// A resource by its path below resources/, e.g. "cards/cards_0001_0199.tsv".
std::optional<std::string_view> Resource(std::string_view path);
// A CUSTOM text resource by number: resources/custom/<number>.txt.
std::optional<std::string_view> CustomResource(int number);
// Every resource path below a folder, sorted.
std::vector<std::string_view> ResourcesIn(std::string_view folder);

}  // namespace vantor::platform
