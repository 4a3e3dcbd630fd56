#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gw::test {

inline std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t word = 0;
        for (size_t k = 0; k < 3; ++k) word = word << 8 | (k < n ? bytes[i + k] : 0u);
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(word >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

template <class T>
void put(std::vector<uint8_t>& out, std::initializer_list<T> values) {
    for (T v : values) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        out.insert(out.end(), p, p + sizeof(T));
    }
}

// A small model as exporters write it (glTF axes: +X is the model's left): a root "Base" one
// metre to the left, two up and three forward, drawing one triangle in a material; its child
// "Arm" turned a quarter toward the model's left, without geometry; its child "Lamp" drawing
// the same triangle. Cases change the document or the buffer to damage it.
struct Fixture {
    using json = nlohmann::json;

    json doc;
    std::vector<uint8_t> bin;

    Fixture() {
        put<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});  // positions, 36 bytes
        put<float>(bin, {0, 0, 1, 0, 0, 1, 0, 0, 1});  // normals, 36 bytes
        put<float>(bin, {0, 0, 1, 0, 0, 1});           // texture coordinates, 24 bytes
        put<uint16_t>(bin, {0, 1, 2, 0});              // indices (padded), 8 bytes
        const float s = std::sqrt(0.5f);
        doc = {
            {"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", {0}}}}},
            {"nodes",
             {{{"name", "Base"}, {"mesh", 0}, {"translation", {1, 2, 3}}, {"children", {1}}},
              {{"name", "Arm"},
               {"rotation", {0, s, 0, s}},
               {"translation", {0, 1, 0}},
               {"children", {2}}},
              {{"name", "Lamp"}, {"mesh", 0}}}},
            {"meshes",
             {{{"name", "Tri"},
               {"primitives",
                {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}}},
                  {"indices", 3},
                  {"material", 0}}}}}}},
            {"materials",
             {{{"name", "Paint"},
               {"pbrMetallicRoughness",
                {{"baseColorFactor", {0.5, 0.25, 1.0, 1.0}},
                 {"metallicFactor", 0.2},
                 {"roughnessFactor", 0.6}}},
               {"emissiveFactor", {0.1, 0.0, 0.0}}}}},
            {"accessors",
             {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
              {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
              {{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC2"}},
              {{"bufferView", 3}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
            {"bufferViews",
             {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
              {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 36}},
              {{"buffer", 0}, {"byteOffset", 72}, {"byteLength", 24}},
              {{"buffer", 0}, {"byteOffset", 96}, {"byteLength", 6}}}},
        };
    }

    void write(const std::filesystem::path& file) const {
        json d = doc;
        d["buffers"] = {{{"byteLength", bin.size()},
                         {"uri", "data:application/octet-stream;base64," + base64(bin)}}};
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << d.dump(1);
    }
};

}  // namespace gw::test
