#include "app/win32/chosen_paths.h"

#include <cstring>

namespace tolvane {

std::vector<std::string> ChosenPaths(const char* chosen) {
  std::vector<std::string> parts;
  for (const char* part = chosen; *part; part += std::strlen(part) + 1) parts.emplace_back(part);
  if (parts.size() < 2) return parts;
  // A drive's root comes with its backslash ("C:\"), any other folder without.
  std::string folder = parts.front();
  if (folder.back() != '\\') folder += '\\';
  std::vector<std::string> paths;
  for (size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

}  // namespace tolvane
