/*
 * Collects the methods a component declares and turns scene text into the typed argument such a
 * method takes. The component's methods() feeds a Collector, and the ArgKind recorded in each
 * MethodInfo tells parseArgument which field of CallArgument to fill.
 */
#include "engine/core/Methods.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/Component.h"

namespace gw {

namespace {
class Collector final : public Methods {
public:
    std::vector<MethodInfo> out;
    void add(MethodInfo m) override { out.push_back(std::move(m)); }
};
}  // namespace

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "nothing";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Int:
            return "a whole number";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a text";
    }
    return "?";
}

std::vector<MethodInfo> methodsOf(Component& component) {
    Collector c;
    component.methods(c);
    return std::move(c.out);
}

bool parseArgument(ArgKind kind, const std::string& text, CallArgument& out, std::string& error) {
    auto refuse = [&] {
        error = "'" + text + "' is not " + argKindName(kind);
        return false;
    };
    switch (kind) {
        case ArgKind::None:
            if (!text.empty()) return refuse();
            return true;
        case ArgKind::Bool:
            if (text != "true" && text != "false") return refuse();
            out.b = text == "true";
            return true;
        case ArgKind::Int: {
            // An empty text would leave end on the terminator and pass as 0, so it is refused
            // first.
            if (text.empty()) return refuse();
            char* end = nullptr;
            errno = 0;
            const long v = std::strtol(text.c_str(), &end, 10);
            // The whole text must be consumed and fit 32 bits: "12x" stops at the x, and
            // "3000000000" is above INT32_MAX. errno catches overflow of long itself, which
            // matters where long has only 32 bits.
            if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return refuse();
            out.i = static_cast<int32_t>(v);
            return true;
        }
        case ArgKind::Float: {
            if (text.empty()) return refuse();
            char* end = nullptr;
            out.f = std::strtof(text.c_str(), &end);
            if (*end != '\0') return refuse();
            return true;
        }
        case ArgKind::String:
            out.s = text;
            return true;
    }
    // Reached only when kind holds a value outside the enumerators.
    return refuse();
}

}  // namespace gw
