#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"

namespace gw {

// The settings store as the game's code calls it: static reads and writes on the store the
// front end opened (an in-memory one until then, so tests and tools never crash on it).
class PlayerPrefs {
public:
    // The store the game uses from now on; the caller keeps it alive.
    static void use(Prefs* store);
    static Prefs& store();

    static int32_t GetInt(std::string_view key, int32_t absent = 0) { return store().getInt(key, absent); }
    static float GetFloat(std::string_view key, float absent = 0.f) { return store().getFloat(key, absent); }
    static std::string GetString(std::string_view key, std::string_view absent = "") {
        return store().getString(key, absent);
    }
    static void SetInt(std::string_view key, int32_t value) { store().setInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().setFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { store().setString(key, value); }
    static bool HasKey(std::string_view key) { return store().hasKey(key); }
};

}  // namespace gw
