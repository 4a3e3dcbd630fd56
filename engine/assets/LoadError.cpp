/*
 * Joins a fault's parts into one line; an unknown line, object path or field drops out with its
 * separator.
 */
#include "engine/assets/LoadError.h"

namespace gw {

std::string LoadError::text() const {
    std::string out = file.empty() ? std::string("<text>") : file;
    if (line > 0) out.append(":").append(std::to_string(line));
    out += ": ";
    if (!objectPath.empty()) out += objectPath + ": ";
    if (!field.empty()) out += field + ": ";
    return out + message;
}

}  // namespace gw
