/*
 * Turns the paths a user names into an ordered list of headers without repeats, and works out how
 * generated code includes each one. FindHeaderSet walks folders, sorts what each holds, drops
 * files already taken and pairs each header with its IncludeText, so m_paths and m_includes run in
 * parallel. Files and folders are compared by their resolved path, while the spelling given or
 * found is what gets stored. File system calls here mostly report through error codes, so an
 * unreadable folder adds nothing rather than ending the search.
 */
#include "session/header_set.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <utility>

namespace tolvane {

namespace {

namespace fs = std::filesystem;

// Compares exactly, so "a.H" is no header while "a.b.hpp" is one.
bool IsHeaderName(const fs::path& path) {
  static const char* const kExtensions[] = {".h", ".hh", ".hpp", ".hxx"};
  std::string extension = path.extension().string();
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [&extension](const char* known) { return extension == known; });
}

// The file a path reaches, links followed, to tell one named twice; the path itself
// when it cannot be found.
fs::path Identity(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? fs::absolute(path, error).lexically_normal() : canonical;
}

// Adds the headers under |folder| to |found|, each folder entered once whatever links
// reach it again.
void Walk(const fs::path& folder, std::set<fs::path>* entered, std::vector<fs::path>* found) {
  // Recorded before the folder is listed, which is what ends the recursion: a link lib/sub/loop to
  // lib has the identity of lib and returns here.
  if (!entered->insert(Identity(folder)).second) return;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    // Kept apart from the loop's error, so that an entry whose kind cannot be told is skipped
    // without ending the listing.
    std::error_code kindError;
    if (fs::is_directory(path, kindError))
      Walk(path, entered, found);
    else if (IsHeaderName(path) && fs::is_regular_file(path, kindError))
      found->push_back(path);
  }
}

std::string LastPart(const std::string& path) {
  std::error_code error;
  // Made absolute first, so "." gives the name of the current folder. A trailing '/' leaves an
  // empty last part, which the next line steps over.
  fs::path normal = fs::absolute(fs::path(path), error).lexically_normal();
  if (normal.filename().empty()) normal = normal.parent_path();
  return normal.filename().string();
}

}  // namespace

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(fs::path(path), error);
}

bool NamesHeaderSet(Target target, const std::vector<std::string>& paths) {
  return target == Target::kAs2 &&
         (paths.size() > 1 || (!paths.empty() && IsFolder(paths.front())));
}

std::string HeaderSetLabel(const std::vector<std::string>& paths, const HeaderSet& set) {
  std::string label;
  for (size_t i = 0; i < paths.size(); ++i) label += (i ? ", " : "") + paths[i];
  size_t count = set.m_paths.size();
  return label + " (" + std::to_string(count) + (count == 1 ? " header)" : " headers)");
}

HeaderSet FindHeaderSet(const std::vector<std::string>& paths,
                        const std::vector<std::string>& includeFolders) {
  HeaderSet set;
  if (!paths.empty()) set.m_name = LastPart(paths.front());
  std::set<fs::path> taken;
  for (const std::string& path : paths) {
    std::vector<fs::path> found;
    if (IsFolder(path)) {
      std::set<fs::path> entered;
      Walk(fs::path(path), &entered, &found);
      // A directory is listed in no set order. Sorting per folder keeps the result repeatable and
      // leaves the named paths in the order given.
      std::sort(found.begin(), found.end());
    } else {
      // Taken as named, whatever its extension and whether or not it exists.
      found.emplace_back(path);
    }
    for (const fs::path& header : found) {
      // Shared by all the paths, unlike entered: a folder named twice is walked twice, but its
      // files count once, at their first place.
      if (!taken.insert(Identity(header)).second) continue;
      set.m_paths.push_back(header.string());
      set.m_includes.push_back(IncludeText(header.string(), includeFolders));
    }
  }
  return set;
}

HeaderSet HeadersNamed(const std::vector<std::string>& paths, bool set,
                       const std::vector<std::string>& includeFolders) {
  if (set) return FindHeaderSet(paths, includeFolders);
  // Only m_paths is filled, and front() needs at least one path.
  HeaderSet header;
  header.m_paths = {paths.front()};
  return header;
}

std::string IncludeFromFolders(const std::string& headerPath,
                               const std::vector<std::string>& includeFolders) {
  std::error_code error;
  fs::path header = fs::absolute(fs::path(headerPath), error).lexically_normal();
  for (const std::string& folder : includeFolders) {
    fs::path base = fs::absolute(fs::path(folder), error).lexically_normal();
    if (base.filename().empty()) base = base.parent_path();  // "/usr/include/"
    fs::path relative = header.lexically_relative(base);
    // Compared part by part: /usr/includes/x.h against /usr/include gives ../includes/x.h, which
    // is turned away by its first part. An empty result means no relative path exists, and "."
    // means the header path is the folder itself.
    if (!relative.empty() && *relative.begin() != ".." && relative != ".")
      return "<" + relative.generic_string() + ">";
  }
  return std::string();
}

std::string IncludeText(const std::string& headerPath,
                        const std::vector<std::string>& includeFolders) {
  std::string fromFolders = IncludeFromFolders(headerPath, includeFolders);
  return fromFolders.empty() ? "\"" + fs::path(headerPath).generic_string() + "\"" : fromFolders;
}

}  // namespace tolvane
