// The layers of the program hold: every `#include "folder/file.h"` under src/ follows an edge of
// the table below, so that the arrows run one way, from the window's widgets down to the sky.
//
//   app -> gui -> window -> drawing, settings, site -> sky, platform
//   cli -> chart -> drawing, site -> sky, platform
//   cli -> precise -> sky
//
// A folder may use any folder further down its own line; sky uses only the standard library.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavrino::layers {
namespace {

namespace fs = std::filesystem;

// What each folder of src/ may include besides itself; "*" is anything.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"app", {"*"}},
    {"gui", {"window", "chart", "drawing", "settings", "site", "sky", "platform"}},
    {"window", {"drawing", "settings", "site", "sky", "platform"}},
    {"cli", {"chart", "precise", "drawing", "site", "sky", "platform"}},
    {"chart", {"drawing", "site", "sky", "platform"}},
    {"precise", {"sky"}},
    {"drawing", {"sky", "platform"}},
    {"settings", {"platform"}},
    {"site", {"sky", "platform"}},
    {"platform", {}},
    {"sky", {}},
};

// The quoted name of an `#include "..."` line, blanks allowed around the '#'; nothing for any
// other line. Written out rather than with <regex>, whose inlined code GCC 12 warns about at -O1
// (the sanitizer build), and warnings are errors.
std::optional<std::string> QuotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + 1);
    const std::string keyword = "include";
    if (at == std::string::npos || line.compare(at, keyword.size(), keyword) != 0) {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + keyword.size());
    if (at == std::string::npos || line[at] != '"') {
        return std::nullopt;
    }
    const std::size_t end = line.find('"', at + 1);
    if (end == std::string::npos || end == at + 1) {
        return std::nullopt;
    }
    return line.substr(at + 1, end - at - 1);
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// Every include under root that the table refuses, as "<file>:<line>: <why>", file by file in
// name order. A folder the table does not know refuses every include of another folder, and
// an include of a folder the table does not know is refused too.
std::vector<std::string> RefusedIncludes(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsSource(entry.path())) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<std::string> refused;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, root);
        const std::string from = relative.begin()->string();
        const auto allowed = kAllowed.find(from);
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<std::string> included = QuotedInclude(line);
            if (!included) {
                continue;
            }
            const std::string target = *included;
            const std::size_t slash = target.find('/');
            if (slash == std::string::npos) {
                continue;  // a file of the same folder
            }
            const std::string to = target.substr(0, slash);
            const std::string where = relative.generic_string() + ":" + std::to_string(number);
            if (to == from) {
                continue;
            }
            if (allowed == kAllowed.end()) {
                refused.push_back(where + ": the folder " + from + " is not in the table");
            } else if (!kAllowed.contains(to)) {
                refused.push_back(where + ": " + target + " is in " + to +
                                  ", a folder the table does not know");
            } else if (!allowed->second.contains("*") && !allowed->second.contains(to)) {
                refused.push_back(where + ": " + from + " may not include " + target);
            }
        }
    }
    return refused;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

TEST(IncludeEdgesTest, EveryIncludeUnderSrcFollowsTheTable) {
    const std::vector<std::string> refused = RefusedIncludes(TAVRINO_SOURCE_DIR);
    EXPECT_TRUE(refused.empty()) << refused.size()
                                 << " includes against the layers:" << Joined(refused);
}

TEST(IncludeEdgesTest, EveryFolderOfSrcIsInTheTable) {
    for (const auto& entry : fs::directory_iterator(TAVRINO_SOURCE_DIR)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(kAllowed.contains(entry.path().filename().string()))
                << entry.path().filename().string() << " is missing from the table";
        }
    }
}

// The check has teeth: a tree of its own with one include of each kind.
TEST(IncludeEdgesTest, RefusesUpwardIncludesByFileAndLine) {
    const fs::path root =
        fs::temp_directory_path() /
        ("tavrino_layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    const auto write = [&root](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("platform/files.cpp", "#include \"platform/files.h\"\n\n#include \"window/form1.h\"\n");
    write("drawing/draw_graph.cpp", "#include \"sky/sun.h\"\n#include <QString>\n");
    write("settings/ini_file.h", "  #  include \"drawing/panorama.h\"\n");
    write("window/form1.cpp", "#include \"gui/main_window.h\"\n#include \"local.h\"\n");
    write("sky/sun.h", "#include \"extra/thing.h\"\n");
    write("newfolder/a.cpp", "#include \"sky/sun.h\"\n");
    const std::vector<std::string> refused = RefusedIncludes(root);
    fs::remove_all(root);

    const std::vector<std::string> expected = {
        "newfolder/a.cpp:1: the folder newfolder is not in the table",
        "platform/files.cpp:3: platform may not include window/form1.h",
        "settings/ini_file.h:1: settings may not include drawing/panorama.h",
        "sky/sun.h:1: extra/thing.h is in extra, a folder the table does not know",
        "window/form1.cpp:1: window may not include gui/main_window.h",
    };
    EXPECT_EQ(refused, expected) << Joined(refused);
}

}  // namespace
}  // namespace tavrino::layers
