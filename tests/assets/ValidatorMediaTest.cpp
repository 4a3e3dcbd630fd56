// The validator against damaged pictures and sounds and against transforms the game cannot
// work with: each case is an assets folder of its own with one scene, holding one fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MediaFiles.h"
#include "engine/assets/Validator.h"
#include "tests/prefs/TempDir.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// One assets folder to build and what the validator must say of it. With no files the folder holds
// just the build list and the scene, and a transform of "{}" sets nothing.
struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // asset path, bytes
    std::string transform;                                   // the scene object's, as JSON
    std::vector<std::string> fault;  // what the one fault says, in parts; none: it passes
};

// The transform is pasted in as it stands, so it must be valid JSON by itself.
std::string sceneWith(const std::string& transform) {
    return "{\"objects\": [{\"name\": \"Machine\", \"transform\": " + transform + "}]}\n";
}

// The last page of an Ogg stream starts at the last "OggS".
std::string withoutLastPage(const std::string& ogg) {
    // What remains ends cleanly between two pages, so no checksum fails and only the absence of
    // the closing page can be noticed.
    return ogg.substr(0, ogg.rfind("OggS"));
}

// The three whole files are made once and each damaged one is derived from them, so a case differs
// from a passing file by its one fault.
std::vector<Case> cases() {
    const std::string png = pngFile(), wav = wavFile(), ogg = oggFile();
    std::string oddBlock = wav;
    // Offset 32 holds the low byte of the block size, which is 2 in the whole file.
    oddBlock[32] = 3;  // block size 3 for one channel of 16 bits
    // The positions follow from the formats. A PNG has 8 bytes of signature and 25 of IHDR, so
    // byte 40 is the last letter of the second chunk's type, which its CRC covers. The WAV is 844
    // bytes, so cutting it at 300 leaves 544 too few. Among the transforms, -1 passes as a mirror
    // but 0 does not; 3e38 still fits a float and fails on the allowed range, while 1e39 fits no
    // float at all.
    return {
        {"whole pictures and sounds, a mirrored object",
         {{"sprites/a.png", png}, {"sounds/a.wav", wav}, {"sounds/a.ogg", ogg}},
         "{\"position\": [0, 2, -5], \"scale\": [-1, 1, 1]}",
         {}},
        {"a picture with a damaged chunk",
         {{"sprites/a.png", withByteFlipped(png, 40)}},
         "{}",
         {"sprites/a.png: ", "damaged (CRC)"}},
        {"a picture cut short",
         {{"sprites/a.png", png.substr(0, png.size() / 2)}},
         "{}",
         {"sprites/a.png: "}},
        {"a sound whose samples are cut short",
         {{"sounds/a.wav", wav.substr(0, 300)}},
         "{}",
         {"sounds/a.wav: its data ends 544 bytes before the length its header gives"}},
        {"a sound that is no WAV file",
         {{"sounds/a.wav", "RIFF\x10\0\0\0WAVX" + wav.substr(12)}},
         "{}",
         {"sounds/a.wav: not a WAV file"}},
        {"a sound whose sample frames do not fit its format",
         {{"sounds/a.wav", oddBlock}},
         "{}",
         {"sounds/a.wav: its block size 3 does not fit 1 channels of 16 bits"}},
        {"an Ogg sound with a damaged page",
         {{"sounds/a.ogg", withByteFlipped(ogg, ogg.size() - 20)}},
         "{}",
         {"sounds/a.ogg: an Ogg page is damaged (its checksum does not match) at byte "}},
        {"an Ogg sound cut short in a page",
         {{"sounds/a.ogg", ogg.substr(0, ogg.size() - 9)}},
         "{}",
         {"sounds/a.ogg: an Ogg page is cut short at byte "}},
        {"an Ogg sound without its last page",
         {{"sounds/a.ogg", withoutLastPage(ogg)}},
         "{}",
         {"sounds/a.ogg: the stream ends without its last page"}},
        {"a zero scale",
         {},
         "{\"scale\": [1, 0, 1]}",
         {"/Machine: transform.scale: 0 (axis y) is out of range"}},
        {"a scale of 1e20",
         {},
         "{\"scale\": [1e20, 1e20, 1e20]}",
         {"transform.scale: 1e+20 (axis x) is out of range: a scale must be between"}},
        {"a position near the float's limit",
         {},
         "{\"position\": [0, 3e38, 0]}",
         {"transform.position: 3e+38 (axis y) is out of range: a coordinate must be within"}},
        {"a position no float holds",
         {},
         "{\"position\": [1e39, 0, 0]}",
         {"transform.position", "out of range for a float"}},
    };
}

// One fault to a line, and empty when there are none, so a failed check shows what was reported.
std::string faultsOf(const ValidationReport& report) {
    std::string all;
    for (const LoadError& e : report.faults) all += e.text() + "\n";
    return all;
}

TEST(ValidatorMediaTest, DamagedMediaAndUnusableTransformsAreFaultsNamingTheFile) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that the files of one are not counted or faulted in the
        // next.
        const TempDir dir;
        fs::create_directories(dir / "config");
        fs::create_directories(dir / "scenes");
        // The build list must name the scene with its place in the list, 0, or that would be a
        // second fault.
        writeBytes(dir / "config/scenes.json",
                   "{\"scenes\": [{\"index\": 0, \"name\": \"a\", \"file\": \"scenes/a.json\"}]}");
        writeBytes(dir / "scenes/a.json", sceneWith(c.transform));
        for (const auto& [path, bytes] : c.files) {
            // The sounds and sprites folders exist only in cases that have such files.
            fs::create_directories((dir / path).parent_path());
            writeBytes(dir / path, bytes);
        }
        const ValidationReport report = validateAssets(dir.path().string());
        // The 2 are the build list and the scene. Media files count as well, though the scene does
        // not mention them and even when they are damaged.
        EXPECT_EQ(report.files, static_cast<int>(2 + c.files.size()));
        if (c.fault.empty()) {
            EXPECT_EQ(faultsOf(report), "");
            continue;
        }
        // Exactly one, so a single damage must not be reported twice; fatal, because the first
        // fault is read below.
        ASSERT_EQ(report.faults.size(), 1u) << faultsOf(report);
        // Parts are searched for because some of the text, such as the byte offset of an Ogg page,
        // depends on the encoder.
        for (const std::string& part : c.fault)
            EXPECT_NE(report.faults[0].text().find(part), std::string::npos)
                << report.faults[0].text() << "\nlacks: " << part;
    }
}

}  // namespace
}  // namespace gw::test
