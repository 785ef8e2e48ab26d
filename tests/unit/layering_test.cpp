// The folders of the program depend on each other one way only: each may
// include the folders below it and none above. Read from the sources
// themselves, so that an include that climbs or a circle fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder with the folders it may include besides itself, from the top
// of the program down to the platform. The course programs stand beside the
// shell, on the platform alone.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"shell", {"menu", "trace", "tools", "dialogs", "modes", "windows", "screen", "state", "console"}},
    {"menu", {"trace", "tools", "dialogs", "modes", "windows", "screen", "state", "console"}},
    {"trace", {"modes", "windows", "screen", "state", "console"}},
    {"tools", {"windows", "screen", "state", "console"}},
    {"dialogs", {"windows", "screen", "state", "console"}},
    {"modes", {"windows", "screen", "console"}},
    {"windows", {"screen", "console"}},
    {"screen", {"console"}},
    {"state", {}},
    {"console", {}},
    {"course", {"console"}},
};

// Folders whose files are not part of the program.
const std::set<std::string> kOutside = {"tests", "bench", "demo", "build", ".git", ".ci"};

struct Include {
  std::string file;    // relative to the top
  std::string folder;  // the folder it names
};

// The project includes of every source file, by the folder of the file.
std::map<std::string, std::vector<Include>> ReadIncludes(const fs::path& top) {
  std::map<std::string, std::vector<Include>> found;
  for (const fs::directory_entry& d : fs::directory_iterator(top)) {
    if (!d.is_directory()) continue;
    const std::string folder = d.path().filename().string();
    if (kOutside.count(folder) || folder.rfind("build", 0) == 0 || folder.front() == '.') continue;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(d.path())) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path());
      std::string line;
      auto& list = found[folder];
      while (std::getline(in, line)) {
        if (line.rfind("#include \"", 0) != 0) continue;
        const std::string target = line.substr(10, line.find('"', 10) - 10);
        const size_t slash = target.find('/');
        if (slash == std::string::npos) continue;  // beside the file
        list.push_back({fs::relative(e.path(), top).string(), target.substr(0, slash)});
      }
    }
  }
  return found;
}

bool HasCircle(const std::map<std::string, std::set<std::string>>& edges, std::string& path) {
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> stack;
  std::function<bool(const std::string&)> visit = [&](const std::string& n) {
    state[n] = 1;
    stack.push_back(n);
    auto it = edges.find(n);
    if (it != edges.end()) {
      for (const std::string& m : it->second) {
        if (m == n) continue;
        if (state[m] == 1) {
          stack.push_back(m);
          return true;
        }
        if (state[m] == 0 && visit(m)) return true;
      }
    }
    stack.pop_back();
    state[n] = 2;
    return false;
  };
  for (const auto& [n, _] : edges) {
    if (state[n] == 0 && visit(n)) {
      for (const std::string& s : stack) path += s + " -> ";
      return true;
    }
  }
  return false;
}

}  // namespace

TEST(Layering, EveryIncludeGoesDownAndTheFoldersFormNoCircle) {
  const auto includes = ReadIncludes(SOURCE_DIR);
  ASSERT_TRUE(includes.count("console")) << "no sources found under " << SOURCE_DIR;

  std::map<std::string, std::set<std::string>> edges;
  for (const auto& [folder, list] : includes) {
    auto rule = kMayInclude.find(folder);
    ASSERT_NE(rule, kMayInclude.end())
        << "the folder " << folder << "/ has no place in the layers: add it to the table";
    for (const Include& inc : list) {
      edges[folder].insert(inc.folder);
      if (inc.folder == folder) continue;
      EXPECT_TRUE(rule->second.count(inc.folder))
          << inc.file << " includes " << inc.folder << "/, which " << folder << "/ may not use";
    }
  }
  std::string path;
  EXPECT_FALSE(HasCircle(edges, path)) << "the folders form a circle: " << path;
}

TEST(Layering, TheTableItselfGoesOneWay) {
  std::string path;
  EXPECT_FALSE(HasCircle(kMayInclude, path)) << path;
}
