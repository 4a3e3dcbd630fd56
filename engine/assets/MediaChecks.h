#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/LoadErrors.h"

namespace gw {

// Checks of the media files under the assets folder (pictures, sounds), chosen by the file
// name's ending. A check decodes the whole file the way the game does when it draws or plays
// it, so the validator finds a damaged file rather than the player. The folders that own the
// decoders register their checks (GW_MEDIA_CHECK), so only a program that links a decoder
// checks its files.
//
// A check returns "" or what is wrong with the file ("its data ends 120 bytes early").
using MediaCheck = std::string (*)(const std::filesystem::path& file);

void registerMediaCheck(const char* extension, MediaCheck check);

// Runs the matching check on every file below the asset root, in a sorted order; each fault
// names the file's asset path. Returns how many files were checked.
int checkMediaFiles(LoadErrors& faults);

struct MediaCheckRegistration {
    MediaCheckRegistration(const char* extension, MediaCheck check) {
        registerMediaCheck(extension, check);
    }
};

}  // namespace gw

// At namespace scope in the .cpp of the decoder: GW_MEDIA_CHECK(".png", checkPngFile);
#define GW_MEDIA_CHECK(extension, check) \
    static const ::gw::MediaCheckRegistration gwMediaCheck_##check(extension, check)
