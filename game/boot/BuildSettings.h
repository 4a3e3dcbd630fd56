#pragma once

#include <string>
#include <string_view>
#include <utility>

// The web addresses the build ships with, read from config/build.json under the assets folder
// (the config BuildSettingsFile, which --validate checks too):
//   {"privacyPolicyUrl": "https://...", "moreGamesUrl": "https://...", "storeUrl": "https://..."}
// Every address is an http or https address. Scenes name a link by its key ("privacyPolicyUrl"),
// so an address lives in this one file.
struct BuildSettings {
    std::string privacyPolicyUrl;  // the maker's privacy-policy page
    std::string moreGamesUrl;      // the page with the maker's other games
    std::string storeUrl;          // the game's own page in the app store

    static constexpr const char* kAssetPath = "config/build.json";
    // The keys of the file, which are also the link names that scenes and code use.
    static constexpr std::pair<const char*, std::string BuildSettings::*> kAddresses[] = {
        {"privacyPolicyUrl", &BuildSettings::privacyPolicyUrl},
        {"moreGamesUrl", &BuildSettings::moreGamesUrl},
        {"storeUrl", &BuildSettings::storeUrl},
    };

    // The build's settings: the file, read once per assets folder, unless use() set others. A
    // file that is missing or wrong is reported once and no link opens.
    static const BuildSettings& current();
    // Settings that replace the file's from now on (a test's, a tool's).
    static void use(const BuildSettings& settings);
    // Forgets settings given to use(), so the file counts again.
    static void useFile();
    // Reads `text` (of `file`, for the messages) into `out`. "" or the first fault, located by
    // file, line and key; `out` is left as it was then.
    static std::string parse(const std::string& file, const std::string& text, BuildSettings& out);

    // The address a link stands for: the address under a key of these settings, or the link
    // itself when it is one of their addresses; "" when it is neither.
    std::string addressFor(std::string_view link) const;
    // Opens the address a link stands for in the platform's browser. Only http and https
    // addresses of the build's settings open; anything else is refused with an error line.
    static bool openLink(std::string_view link);
    // "" when `address` keeps the rule for addresses handed to the browser (checkLink: http
    // or https, a plain ASCII host, printable ASCII only, a length cap), else what breaks it.
    static std::string checkAddress(std::string_view address);
    // The rule of a scene's call that passes a link: "" when config/build.json of the asset
    // root holds an address for it (or is itself faulty, which is its own fault), else what is
    // wrong. The validator runs it on every such wired call.
    static std::string checkLink(const std::string& link);
};
