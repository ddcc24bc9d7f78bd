#include "process/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tolvane {

namespace {

// Whether the file at |path| holds |text| already.
bool Holds(const std::string& path, const std::string& text) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() != static_cast<std::streamoff>(text.size())) return false;
  file.seekg(0);
  std::string held(text.size(), '\0');
  return file.read(held.data(), static_cast<std::streamsize>(held.size())) && held == text;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& text, std::string* reason) {
  if (Holds(path, text)) return true;
  std::string partial = path + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file && std::fclose(file) != 0) written = false;
  if (written && MoveOver(partial, path)) return true;
  *reason = std::strerror(errno);
  std::remove(partial.c_str());
  return false;
}

}  // namespace tolvane
