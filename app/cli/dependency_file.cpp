#include "app/cli/dependency_file.h"

#include <filesystem>
#include <set>

namespace tolvane {

namespace {

std::string Escaped(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    if (c == ' ' || c == '#') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

// The path of |file| with its links followed: libclang names the standard library's
// headers from "/../lib/gcc/...", which only the link /lib -> usr/lib leads to.
std::string AsFound(const std::string& file) {
  std::error_code error;
  std::filesystem::path found =
      std::filesystem::weakly_canonical(std::filesystem::absolute(file), error);
  return (error ? std::filesystem::absolute(file).lexically_normal() : found).string();
}

}  // namespace

std::string MakeDependencies(const std::string& target, const std::vector<std::string>& files) {
  std::string text = Escaped(target) + ":";
  std::set<std::string> named;
  for (const std::string& file : files) {
    std::string path = AsFound(file);
    if (named.insert(path).second) text += " \\\n  " + Escaped(path);
  }
  return text + "\n";
}

}  // namespace tolvane
